#include "app/app_context.h"
#include "app/command_line.h"
#include "app/config.h"
#include "app/connection_check.h"
#include "app/desktop_color_scheme.h"
#include "app/desktop_notifier.h"
#include "app/push_messaging.h"
#include "app/single_instance.h"
#include "app/store_sound_check.h"
#include "app/start_sequence.h"
#include "app/store_write_notice.h"
#include "core/l10n/app_localizations.h"
#include "ui/home/chat_screen/voice_recorder.h"
#include "ui/root/console_tray.h"
#include "ui/root/color_scheme_follower.h"
#include "ui/root/damaged_store_dialog.h"
#include "ui/root/inbox_paint_report.h"
#include "ui/root/root_window.h"
#include "ui/root/unconfigured_start.h"
#include "ui/root/window_placement.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/interface_language.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/ui_context.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

namespace {

int fail(const QString &line) {
    QTextStream(stderr) << "nuvaro-console: " << line << '\n';
    return 2;
}

} // namespace

int main(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // Settings are checked before any window system is touched, so --help and a faulty setting work on a
    // machine without a display; where there is one, a faulty setting is told in a dialog as well.
    nuvaro::CommandLine::setIdentity();
    const nuvaro::Config::Loaded loaded =
        nuvaro::Config::load(arguments, QProcessEnvironment::systemEnvironment());
    using Outcome = nuvaro::Config::Outcome;
    if (loaded.outcome == Outcome::FullHelp) nuvaro::CommandLine::showFullHelp();
    if (loaded.outcome == Outcome::Help || loaded.outcome == Outcome::Version) {
        QTextStream(stdout) << loaded.message;
        return 0;
    }
    if (loaded.outcome == Outcome::Failed) {
        const int status = fail(loaded.message);
        nuvaro::UnconfiguredStart::tell(argc, argv, loaded);
        return status;
    }

    if (loaded.config.check) {
        QCoreApplication app(argc, argv);
        nuvaro::ConnectionCheck check(loaded.config);
        QTextStream out(stdout);
        return QCoro::waitFor(check.run(out)) ? 0 : 1;
    }

    // Voice messages are AAC where the machine has an encoder for it; GStreamer hides its own one otherwise.
    nuvaro::VoiceRecorder::admitSoftwareAacEncoder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvaro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Nuvaro"));
    // Desktops match the window to its entry and icon by this name; an installed console has both.
    QGuiApplication::setDesktopFileName(QStringLiteral("nuvaro-console"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("nuvaro-console")));
    // Only with QT_LOGGING_RULES="nuvaro.start.info=true": the start benchmark's mark of the first painted inbox.
    nuvaro::InboxPaintReport paintReport;

    // Two consoles on one store would both write it and both notify; a later start wakes the running one.
    nuvaro::SingleInstance instance(loaded.config.dataDir);
    if (const auto claim = instance.claim(loaded.config.rp); claim != nuvaro::SingleInstance::Outcome::First)
        return claim == nuvaro::SingleInstance::Outcome::HandedOver ? 0 : fail(instance.unansweredLine());

    nuvaro::AppFonts::load();

    std::unique_ptr<nuvaro::AppContext> context;
    try {
        context = std::make_unique<nuvaro::AppContext>(loaded.config, nuvaro::StoreRecovery::Check::AfterUncleanEnd);
    } catch (const std::exception &error) {
        return fail(QStringLiteral("the local store in ") + loaded.config.dataDir +
                    QStringLiteral(" cannot be opened: ") + QString::fromUtf8(error.what()));
    }
    const auto texts = nuvaro::AppLocalizations::lookupAppLocalizations(loaded.config.language);
    nuvaro::InterfaceLanguage::apply(*texts);

    nuvaro::StoreWriteNotice storeNotice(context->database(), context->connectionNotice(), *texts);

    nuvaro::StartSequence start(*context);
    const bool signedIn = start.prepareSession();
    nuvaro::FocusRegistry focus(context->interfaceState());
    nuvaro::UiContext ui(*context, *texts, focus);
    nuvaro::DesktopNotifier notifier;
    ui.notifier = &notifier;
    nuvaro::DesktopColorScheme desktopScheme;
    nuvaro::ColorSchemeFollower schemeFollower(ui, desktopScheme);
    nuvaro::SpellChecking spelling(context->appRepository(), context->connectionNotice(), *texts,
                                   nuvaro::SpellChecker::systemFiles(loaded.config.dataDir));
    ui.spelling = &spelling;
    nuvaro::RootWindow window(ui, loaded.config.rp, signedIn);
    nuvaro::WindowPlacement placement(window, context->preferences());
    placement.restore();
    window.show();
    QObject::connect(&instance, &nuvaro::SingleInstance::raiseRequested, &window,
                     &nuvaro::RootWindow::bringToFront);
    QObject::connect(&instance, &nuvaro::SingleInstance::resetCodeReceived, &window,
                     &nuvaro::RootWindow::openResetCode);
    nuvaro::ConsoleTray tray(ui, window);
    // A hidden window is not a closed one: the process ends when the window says it closed for good.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&window, &nuvaro::RootWindow::quitRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);

    if (const QString &copy = context->damagedStoreCopy(); !copy.isEmpty()) {
        // After the window is up, so that the dialog has it to stand over.
        QTimer::singleShot(0, &window, [&window, &texts, copy] { nuvaro::damagedStoreDialog(&window, *texts, copy); });
    }
    if (const QString &copy = context->damagedJournalCopy(); !copy.isEmpty())
        QTimer::singleShot(0, &window, [&window, &texts, copy] { nuvaro::damagedJournalDialog(&window, *texts, copy); });

    // A store opened unread after a clean close is read in full once the inbox is up.
    nuvaro::StoreSoundCheck soundCheck(loaded.config.dataDir, nuvaro::registerRecordAdapters, context->storeOpenMark());
    QObject::connect(&soundCheck, &nuvaro::StoreSoundCheck::damaged, &window,
                     [&window, &texts] { nuvaro::damagedStoreLaterDialog(&window, *texts); });
    if (!context->storeChecked())
        QTimer::singleShot(nuvaro::StoreSoundCheck::kAfterStartMs, &soundCheck, &nuvaro::StoreSoundCheck::start);

    nuvaro::PushMessaging push;
    QTimer::singleShot(0, &window, [&start, &push] { start.registerPushToken(push); });
    return QApplication::exec();
}
