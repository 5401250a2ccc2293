#pragma once

class QString;
class QWidget;

namespace nuvaro {

class AppLocalizations;

// Puts text on the clipboard and says so for a moment over the window of `from`: a copy shows nothing
// by itself, and a press that seems to do nothing gets pressed again and again.
void copyToClipboard(QWidget *from, const QString &text, const AppLocalizations &texts);

} // namespace nuvaro
