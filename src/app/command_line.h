#pragma once

namespace nuvaro {

// What the console's command line says about the program itself: its name and version, and the full help
// that includes the toolkit's own options.
class CommandLine {
public:
    // Before any parsing, so that the usage line and --version name the installed command.
    static void setIdentity();
    // Prints the help with the toolkit's options and ends the process with exit code 0. Needs no display.
    [[noreturn]] static void showFullHelp();
};

} // namespace nuvaro
