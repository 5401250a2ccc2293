/*
 * Shows one picture fitted to the window, with zoom, a close button and a download button. Drawing
 * goes through redraw(), which asks the cache for the picture and sizes the label to the fit times
 * m_zoom; the cache's ready signal, a resize of the viewport and setZoom() all lead there. Keys
 * and the wheel change the zoom through setZoom(), which holds the limits. Escape and the close
 * button only emit closeRequested().
 */
#include "ui/image_view/image_view_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/link_opener.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace nuvaro {
namespace {

QToolButton *roundButton(const QString &icon, const QString &tip, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setIcon(materialIcon(icon, Qt::white, 24));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(44, 44);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { background: rgba(0,0,0,140); border-radius: 22px; }"
                                         "QToolButton:hover { background: rgba(0,0,0,200); }"));
    return button;
}

} // namespace

ImageViewScreen::ImageViewScreen(UiContext &context, QUrl picture, QUrl download, bool dark, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_picture(std::move(picture))
    , m_download(std::move(download)) {
    setObjectName(QStringLiteral("imageView"));
    setFocusPolicy(Qt::StrongFocus);
    // Lets the palette's window colour be painted behind the picture; the scroll area is
    // transparent so that it shows through.
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, dark ? Theme::forMode(true).page() : QColor(24, 24, 24));
    setPalette(shade);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout();
    bar->setContentsMargins(12, 12, 12, 0);
    const AppLocalizations &texts = context.texts();
    auto *close = roundButton(QStringLiteral("close"), texts.chatClose(), this);
    close->setObjectName(QStringLiteral("imageClose"));
    auto *save = roundButton(QStringLiteral("download"), texts.chatDownload(), this);
    save->setObjectName(QStringLiteral("imageDownload"));
    connect(close, &QToolButton::clicked, this, &ImageViewScreen::closeRequested);
    connect(save, &QToolButton::clicked, this,
            [this, texts = &texts] { openLink(this, m_download, *texts); });
    bar->addWidget(close);
    bar->addStretch(1);
    bar->addWidget(save);
    layout->addLayout(bar);
    m_area = new QScrollArea(this);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setAlignment(Qt::AlignCenter);
    m_area->setStyleSheet(QStringLiteral("background: transparent;"));
    m_image = new QLabel(m_area);
    m_image->setAlignment(Qt::AlignCenter);
    m_area->setWidget(m_image);
    // Wheel events over the picture pass through the viewport, where the filter can take them
    // before the area scrolls.
    m_area->viewport()->installEventFilter(this);
    layout->addWidget(m_area, 1);
    // redraw() shows a placeholder while the cache has no picture; this brings the real one when
    // it arrives, ignoring other addresses.
    connect(&context.pictures(), &PictureCache::ready, this, [this](const QUrl &address) {
        if (address == m_picture) redraw();
    });
    redraw();
}

void ImageViewScreen::setZoom(double zoom) {
    // Keeps the zoom between the plain fit and twice it: a step of 0.25 from 1.9 ends at 2.0, not
    // 2.15.
    m_zoom = std::clamp(zoom, 1.0, 2.0);
    redraw();
}

void ImageViewScreen::redraw() {
    const QPixmap picture = m_context.pictures().picture(m_picture);
    if (picture.isNull()) {
        m_image->setText(QStringLiteral("…"));
        return;
    }
    // Measured without scroll bars, so the bars a zoom brings do not shrink what it zooms from.
    const QSize room = m_area->maximumViewportSize() - QSize(16, 16);
    // Small pictures are enlarged too. With a room of 800 by 600, a picture of 1600 by 900 fits at
    // 800 by 450, and zoom 1.5 shows it at 1200 by 675. The minimum of 1 by 1 keeps the room
    // positive when the viewport is smaller than the margin.
    const QSize contained = picture.size().scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    const QSize shown = contained * m_zoom;
    m_image->setPixmap(picture.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The area does not resize its widget by default, so the label must take the size itself for
    // scrolling to cover the whole picture.
    m_image->resize(shown);
}

QSize ImageViewScreen::shownSize() const {
    // Empty while the placeholder is shown, since setting a text removes the pixmap.
    return m_image->pixmap().isNull() ? QSize() : m_image->size();
}

void ImageViewScreen::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        Q_EMIT closeRequested();
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        setZoom(m_zoom + 0.25);
        return;
    case Qt::Key_Minus:
        setZoom(m_zoom - 0.25);
        return;
    case Qt::Key_0:
        setZoom(1.0);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool ImageViewScreen::eventFilter(QObject *watched, QEvent *event) {
    // The fit follows the viewport's own size: this screen's resize comes before the scroll area lays out
    // its viewport, so fitting then would keep the size the viewport had while hidden.
    if (watched == m_area->viewport() && event->type() == QEvent::Resize) redraw();
    // The wheel zooms while the whole picture is in view, and with Ctrl held; zoomed in, it scrolls.
    if (watched == m_area->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (m_zoom <= 1.0 || wheel->modifiers().testFlag(Qt::ControlModifier)) {
            setZoom(m_zoom + (wheel->angleDelta().y() > 0 ? 0.1 : -0.1));
            // Consumed, so that a zooming turn does not scroll as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace nuvaro
