/*
 * Lays out a push button as a line of labels: room for pictures, a title, a stretch, then an
 * action and its chevron. The button draws no text of its own, so its accessible name, colours and
 * size are all set here from the parts. applyLook() runs once at construction and again from
 * changeEvent().
 */
#include "ui/widget_settings/hub_row.h"

#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace nuvaro {

HubRow::HubRow(const QString &title, const QString &action, bool dark, QWidget *parent)
    : QPushButton(parent)
    , m_dark(dark)
    , m_leading(new QHBoxLayout)
    , m_title(new QLabel(title, this))
    , m_action(new QLabel(action, this))
    , m_chevron(new MaterialIcon(onwardsChevron(), 20, this)) {
    setProperty("role", QStringLiteral("row"));
    setCursor(Qt::PointingHandCursor);
    // A row without a title of its own (its pictures say what it is) is named by its action.
    setAccessibleName(title.isEmpty() ? action : title);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    m_leading->setSpacing(4);
    row->addLayout(m_leading);
    row->addWidget(m_title);
    row->addStretch(1);
    row->addWidget(m_action);
    row->addWidget(m_chevron);
    // Without this the labels would take the press themselves instead of leaving it to the button
    // around them.
    for (QWidget *part : {static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_action),
                          static_cast<QWidget *>(m_chevron)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyLook();
}

void HubRow::changeEvent(QEvent *event) {
    QPushButton::changeEvent(event);
    // The label colours are fixed in style sheets, so a disabled row turns muted only when they
    // are written again.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::LayoutDirectionChange) applyLook();
}

void HubRow::applyLook() {
    const Theme theme = Theme::forMode(m_dark);
    const QColor text = isEnabled() ? theme.text() : theme.mutedText();
    const QColor action = isEnabled() ? theme.primary() : theme.mutedText();
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(text)));
    m_action->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(action)));
    m_chevron->setColor(action);
}

QString HubRow::title() const {
    return m_title->text();
}

QSize HubRow::sizeHint() const {
    // The size comes from the layout, since the button's own text is empty; the height is at least
    // 48, so a layout of 30 gives 48 and one of 71 stays 71.
    return layout()->sizeHint().expandedTo(QSize(0, 48));
}

} // namespace nuvaro
