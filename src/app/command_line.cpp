#include "app/command_line.h"

#include "app/config.h"

#include <QApplication>
#include <QCommandLineParser>

#include <array>
#include <cstdlib>

namespace nuvaro {

void CommandLine::setIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("nuvaro-console"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NUVARO_VERSION));
}

void CommandLine::showFullHelp() {
    // The toolkit describes its options only through a live application object. The operator's own
    // arguments stay out of it: a -platform among them could ask for a display this help does not need.
    std::array<char, sizeof "nuvaro-console"> program{"nuvaro-console"};
    std::array<char, sizeof "-platform"> platformOption{"-platform"};
    std::array<char, sizeof "minimal"> platform{"minimal"};
    std::array<char, sizeof "--help-all"> helpAll{"--help-all"};
    std::array<char *, 5> argv{program.data(), platformOption.data(), platform.data(), helpAll.data(),
                               nullptr};
    int argc = 4;
    QApplication app(argc, argv.data());
    QCommandLineParser parser;
    Config::describeOptions(parser);
    parser.process(app); // prints the help and exits
    std::exit(EXIT_SUCCESS);
}

} // namespace nuvaro
