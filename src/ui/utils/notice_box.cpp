/*
 * Lays out a white icon beside wrapping white text on a coloured box and behaves like a button. A
 * left click or an activating key ends in the same pressed signal, so listeners need not tell them
 * apart.
 */
#include "ui/utils/notice_box.h"

#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace nuvaro {

NoticeBox::NoticeBox(const QString &icon, const QString &text, const QColor &color, QWidget *parent)
    : QFrame(parent) {
    // The style sheet selects by this name: QLabel is a QFrame too, so a bare QFrame rule would
    // also draw the background and border on the icon and text.
    setObjectName(QStringLiteral("noticeBox"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(text);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    auto *glyph = new MaterialIcon(icon, 24, this);
    glyph->setColor(Qt::white);
    row->addWidget(glyph, 0, Qt::AlignTop);
    auto *label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    row->addWidget(label, 1);
    // Styled only now: a style sheet already on the box would reset the icon's size while it is being made.
    setStyleSheet(QStringLiteral("QFrame#noticeBox { background: %1; border-radius: 12px; }"
                                 "QFrame#noticeBox:focus { border: 2px solid white; }")
                      .arg(cssColor(color)));
}

void NoticeBox::mouseReleaseEvent(QMouseEvent *event) {
    // Acting on release lets the user cancel by dragging off the box before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT pressed();
}

void NoticeBox::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Q_EMIT pressed();
        return;
    }
    // Other keys go to the base class, which leaves them unaccepted so they can reach the parent.
    QFrame::keyPressEvent(event);
}

} // namespace nuvaro
