/*
 * Command line entry point that renders the gallery's scenes to picture files and returns the
 * result of render() as the exit code.
 */
#include "gallery.h"

#include "ui/utils/app_fonts.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[]) {
    // Pictures are made offscreen unless a platform is asked for explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable has to be set before this line, because the constructor loads the
    // platform plugin. Fonts and widgets need the application object, so they come after it.
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders every screen and shared widget of the console to PNG."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("out"), QStringLiteral("Directory for the pictures"),
                      QStringLiteral("dir"), QStringLiteral("gallery")});
    parser.addOption({QStringLiteral("only"), QStringLiteral("Only scenes whose name holds this text"),
                      QStringLiteral("text")});
    // Ends the program itself on --help or an unknown option.
    parser.process(app);
    nuvaro::AppFonts::load();
    std::vector<nuvaro::Scene> scenes = nuvaro::everyScene();
    nuvaro::Gallery gallery(std::move(scenes));
    return gallery.render(parser.value(QStringLiteral("out")), parser.value(QStringLiteral("only")));
}
