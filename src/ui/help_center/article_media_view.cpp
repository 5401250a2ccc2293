/*
 * Shows one picture or video element of an article and emits openRequested when a video is clicked
 * or confirmed by key. The constructor fixes the address: m_picture for a picture, m_target for
 * other types, so at most one of them is set. Sizing and painting ask the cache for the picture
 * each time, so once it reports the picture ready, a new layout and repaint are enough to replace
 * the placeholder box.
 */
#include "ui/help_center/article_media_view.h"

#include "ui/help_center/article_element_painting.h"
#include "ui/help_center/help_center_edits.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace nuvaro {
namespace {

namespace look = article_element_painting;

} // namespace

ArticleMediaView::ArticleMediaView(const HelpElement &element, PictureCache &pictures, bool dark,
                                   QWidget *parent)
    : QWidget(parent)
    , m_element(element)
    , m_pictures(pictures)
    , m_dark(dark) {
    const bool isPicture = element.type == QLatin1String("picture");
    if (isPicture)
        m_picture = help_center_edits::pictureAddress(element.data);
    else
        m_target = help_center_edits::videoAddress(element);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (m_target) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setToolTip(m_target->toString());
    }
    if (m_picture) {
        // The signal carries the address that became ready, and other views' pictures are passed
        // over. The height may change from the placeholder's to the picture's, so the layout is
        // told before the repaint.
        connect(&pictures, &PictureCache::ready, this, [this](const QUrl &address) {
            if (address != *m_picture) return;
            updateGeometry();
            update();
        });
    }
}

QPixmap ArticleMediaView::picture() const {
    return m_picture ? m_pictures.picture(*m_picture) : QPixmap();
}

int ArticleMediaView::heightForWidth(int width) const {
    const QPixmap shown = picture();
    return shown.isNull() ? look::kMediaHeight : look::pictureSize(shown, width).height();
}

QSize ArticleMediaView::sizeHint() const {
    return {320, heightForWidth(width() > 0 ? width() : 320)};
}

QRect ArticleMediaView::drawnArea() const {
    const QPixmap shown = picture();
    if (shown.isNull()) return rect();
    const QSize size = look::pictureSize(shown, width());
    // A narrow picture stands at the start side of the page, as text does.
    const QRect ltr(QPoint(0, 0), size);
    // In a right-to-left layout the rectangle is mirrored inside the view: a picture 200 wide in a
    // view 500 wide starts at x = 300.
    return QStyle::visualRect(layoutDirection(), rect(), ltr);
}

void ArticleMediaView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const Theme theme = Theme::forMode(m_dark);
    const QPixmap shown = picture();
    if (!shown.isNull()) {
        look::paintPicture(&painter, drawnArea(), shown);
        return;
    }
    // Missing is left for blank data and for a picture whose address was not accepted.
    look::Mark mark = look::Mark::Missing;
    if (m_picture)
        mark = look::Mark::Waiting;
    else if (!m_element.data.trimmed().isEmpty() && m_element.type != QLatin1String("picture"))
        mark = look::Mark::Play;
    look::paintMediaBox(&painter, rect(), mark, theme);
    if (hasFocus()) {
        painter.setPen(QPen(theme.primary(), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), look::kCorner, look::kCorner);
    }
}

void ArticleMediaView::mouseReleaseEvent(QMouseEvent *event) {
    // The release must fall inside the view, so dragging away before letting go calls the press
    // off.
    if (event->button() == Qt::LeftButton && m_target && rect().contains(event->position().toPoint()))
        Q_EMIT openRequested(*m_target);
    QWidget::mouseReleaseEvent(event);
}

void ArticleMediaView::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if (m_target && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        Q_EMIT openRequested(*m_target);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
