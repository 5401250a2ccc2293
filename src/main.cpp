#include "app/config.h"

#include <QApplication>
#include <QLabel>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // Settings are checked before any window system is touched, so --help and a faulty setting work
    // on a machine without a display.
    const nuvaro::Config::Loaded loaded =
        nuvaro::Config::load(arguments, QProcessEnvironment::systemEnvironment());
    if (loaded.outcome == nuvaro::Config::Outcome::Help) {
        QTextStream(stdout) << loaded.message;
        return 0;
    }
    if (loaded.outcome == nuvaro::Config::Outcome::Failed) {
        QTextStream(stderr) << "nuvaro-console: " << loaded.message << '\n';
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvaro"));
    QLabel placeholder(QStringLiteral("Nuvaro"));
    placeholder.setWindowTitle(QStringLiteral("Nuvaro"));
    placeholder.resize(1280, 800);
    placeholder.show();
    return QApplication::exec();
}
