/*
 * Draws a push button whose content is a row of child widgets instead of the button's own text and
 * icon. addDay() makes a date label and a calendar glyph for each end of the range, and setRange()
 * shows one or the other through showDay(). Because the base class knows nothing of these
 * children, the button takes its size hint from the row's layout.
 */
#include "ui/analytics/range_button.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace nuvaro {
namespace {

QLabel *passiveLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    // The label lies on top of the button, so mouse events have to pass through it for the button
    // to be pressed.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

RangeButton::RangeButton(const AppLocalizations &texts, bool dark, QWidget *parent)
    : QPushButton(parent) {
    setObjectName(QStringLiteral("statsRange"));
    setAccessibleName(texts.statsRange());
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(48);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(18, 6, 18, 6);
    row->setSpacing(10);
    row->addStretch();
    row->addWidget(passiveLabel(texts.statsFrom(), this));
    m_start = addDay(row, dark);
    row->addSpacing(8);
    row->addWidget(passiveLabel(texts.statsTo(), this));
    m_end = addDay(row, dark);
    row->addStretch();
    // Hides the empty date labels and shows the glyphs. It must follow both addDay() calls, since
    // m_start and m_end hold no valid pointers before them.
    setRange(std::nullopt, std::nullopt);
}

RangeButton::Day RangeButton::addDay(QLayout *row, bool dark) {
    Day day{passiveLabel(QString(), this), new MaterialIcon(QStringLiteral("calendar_today"), 20, this)};
    // Dates read left to right, year first, in Persian too.
    day.date->setLayoutDirection(Qt::LeftToRight);
    day.date->setStyleSheet(QStringLiteral("font-weight: bold;"));
    day.calendar->setColor(Theme::forMode(dark).primary());
    day.calendar->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(day.date);
    row->addWidget(day.calendar);
    return day;
}

// Day is copied, but it holds only pointers, so the button's own widgets change. Exactly one of
// the two is left visible.
void RangeButton::showDay(Day day, std::optional<JalaliDate> date) {
    day.date->setText(date ? jalaliSlashed(*date) : QString());
    day.date->setVisible(date.has_value());
    day.calendar->setVisible(!date);
}

void RangeButton::setRange(std::optional<JalaliDate> start, std::optional<JalaliDate> end) {
    showDay(m_start, start);
    showDay(m_end, end);
    // Assistive tools get the range only when both days are known; a half range clears the
    // description.
    setAccessibleDescription(
        start && end ? jalaliSlashed(*start) + QStringLiteral(" – ") + jalaliSlashed(*end) : QString());
    // The hint changes with the texts, so the parent layout is told to ask for it again.
    updateGeometry();
}

QString RangeButton::startText() const {
    return m_start.date->text();
}

QString RangeButton::endText() const {
    return m_end.date->text();
}

QSize RangeButton::sizeHint() const {
    // The width comes from the row alone, and the height is at least the minimum of 48: a row of
    // 40 gives 48, one of 60 stays 60.
    return layout()->sizeHint().expandedTo(QSize(0, minimumHeight()));
}

} // namespace nuvaro
