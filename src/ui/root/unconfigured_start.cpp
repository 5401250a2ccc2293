#include "ui/root/unconfigured_start.h"

#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/interface_language.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <cerrno>

#include <sys/wait.h>
#include <unistd.h>

namespace nuvaro {

namespace {

void showOnTheDesktop(int &argc, char **argv, const Config::Loaded &loaded) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Nuvaro"));
    AppFonts::load();
    const auto texts =
        AppLocalizations::lookupAppLocalizations(UnconfiguredStart::systemLanguage(QLocale::system()));
    InterfaceLanguage::apply(*texts);
    UnconfiguredStart::showDialog(*texts, loaded, UnconfiguredStart::exampleFile());
}

} // namespace

void UnconfiguredStart::tell(int &argc, char **argv, const Config::Loaded &loaded) {
    if (!dialogWanted(QProcessEnvironment::systemEnvironment(), isatty(STDERR_FILENO) == 1)) return;
    // The toolkit aborts its start on a display that is named but cannot be reached (a stale DISPLAY): a
    // child shows the dialog, so that the console's exit status still says that a setting is at fault.
    const pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        showOnTheDesktop(argc, argv, loaded);
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

bool UnconfiguredStart::dialogWanted(const QProcessEnvironment &environment, bool stderrIsTerminal) {
    if (stderrIsTerminal) return false;
    // A dialog on a platform without a screen would wait for an answer no one can give.
    const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM")).section(u':', 0, 0);
    if (platform == QStringLiteral("offscreen") || platform == QStringLiteral("minimal")) return false;
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
           !environment.value(QStringLiteral("DISPLAY")).isEmpty();
}

QString UnconfiguredStart::systemLanguage(const QLocale &locale) {
    return locale.language() == QLocale::Persian ? QStringLiteral("fa") : QStringLiteral("en");
}

QString UnconfiguredStart::message(const AppLocalizations &texts, const Config::Loaded &loaded,
                                   const QString &example) {
    // The command line itself did not read: the line that says why is all there is to say.
    if (loaded.configFile.isEmpty()) return loaded.message;
    const QString file = isolateLtr(QDir::toNativeSeparators(loaded.configFile));
    QString text = loaded.setting.isEmpty()
                       ? texts.unconfiguredFile().arg(file)
                       : texts.unconfiguredSetting().arg(isolateLtr(loaded.setting),
                                                         isolateLtr(loaded.setting + u'='), file);
    if (!example.isEmpty())
        text += QStringLiteral("\n\n") + texts.unconfiguredExample().arg(isolateLtr(example));
    return text;
}

void UnconfiguredStart::showDialog(const AppLocalizations &texts, const Config::Loaded &loaded,
                                   const QString &example) {
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    texts.unconfiguredTitle(), QMessageBox::Ok);
    box.setInformativeText(message(texts, loaded, example));
    box.setTextFormat(Qt::PlainText);
    // The path is there to be copied into a file manager or an editor.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.button(QMessageBox::Ok)->setText(texts.okButton());
    box.exec();
}

QString UnconfiguredStart::exampleFile() {
    const QString path =
        QDir::cleanPath(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/../share/doc/nuvaro-console/examples/console.conf.example"));
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace nuvaro
