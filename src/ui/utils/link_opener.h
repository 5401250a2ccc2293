#pragma once

class QUrl;
class QWidget;

namespace nuvaro {

class AlertDialog;
class AppLocalizations;

// Opens an address in the system's browser or mail program. When nothing could open it, the operator is
// told so, with the address and a way to copy it: a press on a link never ends in nothing. The question
// does not wait for its answer, so the screen behind it goes on. Returns it, or none when the address opened.
AlertDialog *openLink(QWidget *from, const QUrl &address, const AppLocalizations &texts);

} // namespace nuvaro
