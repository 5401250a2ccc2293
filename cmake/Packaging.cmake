# Installs the console with what a desktop needs to offer it (entry, icons, AppStream data) and describes the
# Debian package that `cpack -G DEB` makes from that install. Install rules cost nothing until something
# installs, so test builds are not slowed by them.
include(GNUInstallDirs)

set(NUVARO_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
set(NUVARO_METAINFO "${NUVARO_PACKAGING_DIR}/nuvaro-console.metainfo.xml")

# Software centres expect the metainfo file to be named after its component id; the id is read from the file
# so that the two cannot drift apart.
file(STRINGS "${NUVARO_METAINFO}" nuvaro_component_id REGEX "<id>[^<]+</id>" LIMIT_COUNT 1)
string(REGEX REPLACE ".*<id>([^<]+)</id>.*" "\\1" nuvaro_component_id "${nuvaro_component_id}")
if(NOT nuvaro_component_id)
  message(FATAL_ERROR "${NUVARO_METAINFO} has no <id>")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${NUVARO_METAINFO}")

install(TARGETS nuvaro-console RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${NUVARO_PACKAGING_DIR}/nuvaro-console.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${NUVARO_PACKAGING_DIR}/icons/nuvaro-console.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES "${NUVARO_PACKAGING_DIR}/icons/${size}/nuvaro-console.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES "${NUVARO_METAINFO}"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME ${nuvaro_component_id}.metainfo.xml)
# The settings come from the service operator; the example shows every key and where the file goes.
install(FILES "${NUVARO_PACKAGING_DIR}/console.conf.example"
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

install(FILES "${NUVARO_PACKAGING_DIR}/nuvaro-console.bash-completion"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME nuvaro-console)
install(FILES "${NUVARO_PACKAGING_DIR}/copyright" DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page carries the version; it and the changelog are compressed the way Debian's tools do
# (gzip -9n: no name or time inside, so the same input gives the same package). That happens at install,
# so a build that never installs never runs it.
set(nuvaro_packaging_out "${PROJECT_BINARY_DIR}/packaging")
configure_file("${NUVARO_PACKAGING_DIR}/nuvaro-console.1.in" "${nuvaro_packaging_out}/nuvaro-console.1" @ONLY)
foreach(document "${nuvaro_packaging_out}/nuvaro-console.1" "${NUVARO_PACKAGING_DIR}/changelog")
  get_filename_component(name "${document}" NAME)
  install(CODE "execute_process(COMMAND gzip -9n -c \"${document}\"
                                OUTPUT_FILE \"${nuvaro_packaging_out}/${name}.gz\" COMMAND_ERROR_IS_FATAL ANY)")
endforeach()
install(FILES "${nuvaro_packaging_out}/nuvaro-console.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A native package (its version has no Debian revision) keeps its changelog under this name.
install(FILES "${nuvaro_packaging_out}/changelog.gz" DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME nuvaro-console)
set(CPACK_PACKAGE_VENDOR "Nuvaro")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Nuvaro developers <dev@nuvaro.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://nuvaro.example")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "operator console for the Nuvaro live-chat service")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Kept within the 80 columns package tools show.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Operators of sites that carry a Nuvaro chat widget answer their visitors
here, in real time, in Persian or English: conversations listed by who holds
them, quick replies, articles, files and voice, desktop notifications, and
the settings, statistics and billing of every widget.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# What dpkg-shlibdeps cannot see because it is loaded at run time: the image formats visitors send beyond
# PNG, JPEG and GIF (WebP above all), and the colour emoji face the emoji panel is drawn from. The X11
# platform plugin comes with libqt6gui6, which shlibdeps does see; the Persian and icon faces are built in.
# The toolkit's own texts (context menus, file and message dialogs) in Persian are read at start as well.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins, fonts-noto-color-emoji, qt6-translations-l10n")
# Spell checking: Hunspell, and the Persian and English dictionaries it reads at run time.
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libhunspell-1.7-0, myspell-fa, hunspell-en-us")
# GStreamer elements for the notification sounds, voice playback and AAC voice recording; the rest of the
# console runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-good, gstreamer1.0-libav")

include(CPack)
