#pragma once

#include <QString>

namespace nuvaro {

class AppLocalizations;

// Puts the whole process in the language of a text set: the direction of every window, popups included,
// and Qt's own texts (the standard context menus and dialogs), which come from the toolkit's translations
// where the system has them. Called once at start and again wherever the text set changes.
class InterfaceLanguage {
public:
    static void apply(const AppLocalizations &texts);

    // The installed file with the toolkit's own texts in a language, or "" when there is none (English
    // needs none: those texts are written in it).
    static QString toolkitTranslationFile(const QString &language);
};

} // namespace nuvaro
