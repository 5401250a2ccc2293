#include "ui/utils/short_notice.h"

#include <QAccessible>
#include <QEvent>

namespace nuvaro {
namespace {

constexpr int kFoot = 32;

const char *const kName = "shortNotice";

} // namespace

ShortNotice::ShortNotice(QWidget *window)
    : QLabel(window) {
    setObjectName(QString::fromLatin1(kName));
    // The same in light and dark: it floats over whatever the window shows.
    setStyleSheet(QStringLiteral("background: rgba(32, 35, 43, 235); color: white; border-radius: 8px;"
                                 "padding: 8px 18px;"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_hide.setSingleShot(true);
    connect(&m_hide, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
}

ShortNotice *ShortNotice::say(QWidget *from, const QString &text) {
    if (!from) return nullptr;
    QWidget *window = from->window();
    auto *notice = window->findChild<ShortNotice *>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    if (!notice) notice = new ShortNotice(window);
    notice->setText(text);
    notice->setAccessibleName(text);
    notice->place();
    notice->show();
    notice->raise();
    notice->m_hide.start(kShownMs);
    QAccessibleEvent said(notice, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
    return notice;
}

ShortNotice *ShortNotice::shownOver(QWidget *from) {
    if (!from) return nullptr;
    auto *notice =
        from->window()->findChild<ShortNotice *>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    return notice && notice->isVisible() ? notice : nullptr;
}

void ShortNotice::place() {
    adjustSize();
    const QWidget *window = parentWidget();
    move((window->width() - width()) / 2, std::max(0, window->height() - height() - kFoot));
}

bool ShortNotice::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
    return QLabel::eventFilter(watched, event);
}

} // namespace nuvaro
