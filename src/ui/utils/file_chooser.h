#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace nuvaro {

class AppLocalizations;

// The toolkit's own file dialog, in the interface language throughout: its texts and direction, and the
// files' sizes and dates. The desktop's native dialog would speak the desktop's language instead.
class FileChooser {
public:
    // A dialog for one existing file; `filter` as QFileDialog takes it ("" for any file).
    static QFileDialog *make(QWidget *parent, const QString &title, const AppLocalizations &texts,
                             const QString &filter = {});
    // The chosen file's path, or "" when the user cancels.
    static QString openFileName(QWidget *parent, const QString &title, const AppLocalizations &texts,
                                const QString &filter = {});
    // A dialog that names a file to write, offering `suggested` (a path); the chosen path, or "" when the
    // user cancels.
    static QString saveFileName(QWidget *parent, const QString &title, const AppLocalizations &texts,
                                const QString &suggested, const QString &filter = {});
};

} // namespace nuvaro
