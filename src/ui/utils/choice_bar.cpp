/*
 * Draws a bar of mutually exclusive buttons, painted by hand either as icon tabs or as text
 * segments. Whether a button has an icon decides its form, and the size hint and the painting
 * branch on that same test. Positions in the bar double as button group ids, so lookups by index
 * go straight to the group. A click travels from the button through the group's idClicked to
 * chosen, while a selection set from code changes the checked button without emitting chosen.
 */
#include "ui/utils/choice_bar.h"

#include "ui/utils/accessible_factory.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>

namespace nuvaro {

ChoiceButton::ChoiceButton(const QString &icon, const QString &text, bool dark, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_dark(dark) {
    setText(text);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(text);
    installAccessibleFactory(); // read as a tab
    // The height stays at the hint, while the width stretches so that the choices fill the bar
    // between them.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ChoiceButton::setCount(int count) {
    // An unchanged count returns early, which spares the layout pass that updateGeometry asks for.
    if (count == m_count) return;
    m_count = count;
    // The painted number is not part of the button's text, so assistive tools get it as the
    // description; a count of 0 clears it.
    setAccessibleDescription(count > 0 ? QString::number(count) : QString());
    updateGeometry();
    update();
}

QSize ChoiceButton::sizeHint() const {
    QFont face = font();
    face.setPixelSize(m_icon.isEmpty() ? 13 : 11);
    // Measured in bold although unchecked labels are painted in normal weight, so the width does
    // not change when the choice becomes the checked one.
    face.setBold(true);
    const QFontMetrics metrics(face);
    const int countWidth = m_count > 0 ? metrics.horizontalAdvance(QString::number(m_count)) + 6 : 0;
    const int width = metrics.horizontalAdvance(text()) + countWidth + 16;
    // A tab is at least 56 wide: a label 30 wide without a count needs 30 + 0 + 16 = 46 and gets
    // 56. A segment keeps its 46.
    return m_icon.isEmpty() ? QSize(width, 34) : QSize(std::max(width, 56), 54);
}

void ChoiceButton::enterEvent(QEnterEvent *event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ChoiceButton::leaveEvent(QEvent *event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ChoiceButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_icon.isEmpty())
        paintSegment(painter);
    else
        paintTab(painter);
    // Drawn last so the ring lies over the contents; the inset keeps the 1.5 wide pen inside the
    // widget.
    if (hasFocus()) {
        painter.setPen(QPen(Theme::forMode(m_dark).primary(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
    }
}

// A tab: icon above the label, the count in a red badge on the icon's corner.
void ChoiceButton::paintTab(QPainter &painter) {
    const Theme theme = Theme::forMode(m_dark);
    // The checked colour wins over hovering, so the current tab does not change under the pointer.
    const QColor colour = isChecked() ? theme.primary() : (m_hovered ? theme.text() : theme.mutedText());
    QFont iconFace(AppFonts::iconFamily());
    iconFace.setPixelSize(24);
    painter.setFont(iconFace);
    painter.setPen(colour);
    // A 28 pixel square centred across the tab: at a width of 84 it starts at (84 - 28) / 2 = 28.
    const QRect iconRect((width() - 28) / 2, 4, 28, 28);
    painter.drawText(iconRect, Qt::AlignCenter, m_icon);
    QFont face = font();
    face.setPixelSize(11);
    face.setBold(isChecked());
    painter.setFont(face);
    painter.drawText(QRect(2, 32, width() - 4, 20), Qt::AlignCenter | Qt::TextSingleLine,
                     QFontMetrics(face).elidedText(text(), Qt::ElideRight, width() - 4));
    if (m_count <= 0) return;
    QFont badgeFace = font();
    badgeFace.setPixelSize(10);
    badgeFace.setBold(true);
    // The cap keeps the badge narrow: 99 is shown as it is and 100 becomes "99+". The accessible
    // description keeps the exact count.
    const QString number = m_count > 99 ? QStringLiteral("99+") : QString::number(m_count);
    // The minimum equals the badge's height of 16, so with a radius of 8 a single digit sits in a
    // circle and longer numbers in a pill.
    const int badgeWidth = std::max(16, QFontMetrics(badgeFace).horizontalAdvance(number) + 8);
    // The badge starts 4 pixels right of the icon's centre. In a right-to-left layout it ends
    // about as far to the left instead, which is why its own width is subtracted there.
    const QRect badge(iconRect.center().x() + (isRightToLeft() ? -badgeWidth - 4 : 4), 2, badgeWidth, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.danger());
    painter.drawRoundedRect(badge, 8, 8);
    painter.setFont(badgeFace);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, number);
}

// A segment: a pill holding the label, the count after it in red.
void ChoiceButton::paintSegment(QPainter &painter) {
    const Theme theme = Theme::forMode(m_dark);
    const QRectF pill = QRectF(rect()).adjusted(2, 3, -2, -3);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.page());
        painter.drawRoundedRect(pill, 8, 8);
    } else if (m_hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.hover());
        painter.drawRoundedRect(pill, 8, 8);
    }
    QFont face = font();
    face.setPixelSize(13);
    face.setBold(isChecked());
    const QFontMetrics metrics(face);
    const QString number = m_count > 0 ? QString::number(m_count) : QString();
    const int numberWidth = number.isEmpty() ? 0 : metrics.horizontalAdvance(number) + 6;
    // Shaped text can be a little wider than its advance says: the label gets some room before eliding.
    const int available = std::max(0, width() - numberWidth - 12);
    // For a width of 100, a label 50 wide and a number 14 wide: numberWidth is 20, available is
    // 100 - 20 - 12 = 68, textWidth is 54 and start is (100 - 54 - 20) / 2 = 13. The label and its
    // count are thus centred as one group.
    const int textWidth = std::min(metrics.horizontalAdvance(text()) + 4, available);
    const int start = (width() - textWidth - numberWidth) / 2;
    painter.setFont(face);
    painter.setPen(isChecked() ? theme.text() : theme.mutedText());
    // The positions are worked out left to right and mirrored here, so in a right-to-left layout
    // the count lands left of the label.
    const QRect textRect =
        QStyle::visualRect(layoutDirection(), rect(), QRect(start, 0, textWidth, height()));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine,
                     metrics.elidedText(text(), Qt::ElideRight, available));
    if (number.isEmpty()) return;
    painter.setPen(theme.danger());
    const QRect countRect =
        QStyle::visualRect(layoutDirection(), rect(), QRect(start + textWidth + 6, 0, numberWidth, height()));
    painter.drawText(countRect, Qt::AlignVCenter | Qt::AlignLeft, number);
}

ChoiceBar::ChoiceBar(bool dark, QWidget *parent)
    : QWidget(parent)
    , m_dark(dark) {
    installAccessibleFactory(); // read as a list of tabs
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    m_group.setExclusive(true);
    // idClicked also fires when the checked choice is clicked again, so listeners of chosen can
    // get the index that is already current.
    connect(&m_group, &QButtonGroup::idClicked, this, &ChoiceBar::chosen);
}

ChoiceButton *ChoiceBar::addChoice(const QString &text, const QString &icon) {
    auto *button = new ChoiceButton(icon, text, m_dark, this);
    // The id is the count before adding, which numbers the choices 0, 1, 2 in the order they are
    // added.
    m_group.addButton(button, count());
    layout()->addWidget(button);
    // The first choice starts out checked, so a bar with choices has a current one from the
    // beginning; chosen is not emitted for it.
    if (count() == 1) button->setChecked(true);
    return button;
}

ChoiceButton *ChoiceBar::choice(int index) const {
    // The cast holds because addChoice puts nothing but ChoiceButtons in the group. An index
    // without a button gives null.
    return static_cast<ChoiceButton *>(m_group.button(index));
}

void ChoiceBar::setCurrent(int index) {
    if (QAbstractButton *button = m_group.button(index)) button->setChecked(true);
}

void ChoiceBar::setChoiceVisible(int index, bool visible) {
    // A hidden choice keeps its index, its checked state and its place in count(), so the other
    // indexes do not shift.
    if (QAbstractButton *button = m_group.button(index)) button->setVisible(visible);
}

} // namespace nuvaro
