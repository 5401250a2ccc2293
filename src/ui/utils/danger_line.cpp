#include "ui/utils/danger_line.h"

#include "ui/utils/banner_visibility.h"
#include "ui/utils/theme.h"

namespace nuvaro {

DangerLine::DangerLine(const QString &text, bool dark, QWidget *parent)
    : QLabel(text, parent) {
    setWordWrap(true);
    setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(Theme::forMode(dark).danger())));
    QLabel::setVisible(false); // hidden for good, as the screen has not asked for it yet
}

// setBannerVisible comes back here when the change is due; that second call is the one that applies it.
void DangerLine::setVisible(bool visible) {
    if (m_applying) {
        QLabel::setVisible(visible);
        return;
    }
    m_applying = true;
    setBannerVisible(this, visible);
    m_applying = false;
}

QLabel *dangerLine(const QString &text, bool dark, QWidget *parent) {
    return new DangerLine(text, dark, parent);
}

} // namespace nuvaro
