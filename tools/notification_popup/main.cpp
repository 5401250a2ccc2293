/*
 * Runs a notification server for the desktop session: it reads the icon folder from the command
 * line, starts the service and then stays in the event loop.
 */
#include "notification_popup_service.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>

#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nuvaro-notification-popup"));
    // Cards are windows that come and go, and closing the last one must not end the server.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows desktop notifications, with inline answers, in a session that has no notification "
                       "server of its own."));
    parser.addHelpOption();
    const QCommandLineOption icons(QStringLiteral("icons"),
                                   QStringLiteral("Folder of <size>/<name>.png icons for senders' icon names."),
                                   QStringLiteral("dir"));
    parser.addOption(icons);
    parser.process(app);

    // Without --icons the value is empty, and iconFor() then looks no further than the theme for
    // an icon name.
    NotificationPopupService service(QDBusConnection::sessionBus(), parser.value(icons));
    if (!service.start()) {
        // The session already has a server, which is what the console wants anyway.
        std::fputs("nuvaro-notification-popup: the session already has a notification server\n", stderr);
        return 0;
    }
    return QApplication::exec();
}
