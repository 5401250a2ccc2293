#pragma once

#include "ui/utils/overlay_dialog.h"

#include <QUrl>

class QPushButton;

namespace nuvaro {

class AppLocalizations;

// The WordPress steps: download the plug-in, paste the widget's code into its settings.
class WordpressInstallation : public OverlayDialog {
    Q_OBJECT
public:
    WordpressInstallation(QWidget *parent, const QString &au, const QUrl &serviceBase,
                          const AppLocalizations &texts, bool dark);
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *downloadButton() const { return m_download; }
    static QSize cardSize(const QSize &window);

private:
    QPushButton *m_copy;
    QPushButton *m_download;
};

} // namespace nuvaro
