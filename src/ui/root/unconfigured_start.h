#pragma once

#include "app/config.h"

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>

namespace nuvaro {

class AppLocalizations;

// What a console that cannot start for a missing or faulty setting tells on the desktop. Started from the
// menu it has no terminal, and the line on standard error is read by no one; a dialog names the setting
// and the file to write it in.
class UnconfiguredStart {
public:
    // From the process entry, after the line on standard error: shows the dialog where someone sees it.
    static void tell(int &argc, char **argv, const Config::Loaded &loaded);

    // A screen to show it on, and no terminal that shows the line already.
    static bool dialogWanted(const QProcessEnvironment &environment, bool stderrIsTerminal);
    // The settings are what failed, so the language is the machine's: Persian, or English for any other.
    static QString systemLanguage(const QLocale &locale);
    static QString message(const AppLocalizations &texts, const Config::Loaded &loaded,
                           const QString &example);
    // Returns once the dialog is answered; an application must exist.
    static void showDialog(const AppLocalizations &texts, const Config::Loaded &loaded,
                           const QString &example);
    // The example config that the package installs beside the program, or "" when there is none.
    static QString exampleFile();
};

} // namespace nuvaro
