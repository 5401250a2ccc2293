/*
 * Shows a modal card on which two presses on a month grid make a range of days. The grid reports a
 * press through dayChosen to chooseDay(), which updates m_start and m_end, and showChoice() then
 * redraws the summary, the hint, the OK button and the grid's selection from that pair. Moves of
 * the cursor come back through cursorMoved to showMonth(), which names the month and limits the
 * arrows. An empty m_end means the range is half made, and the dialog cannot be accepted until it
 * is filled.
 */
#include "ui/analytics/jalali_range_picker.h"

#include "core/l10n/app_localizations.h"
#include "ui/analytics/jalali_month_grid.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kCardWidth = 380;

// Splits at each comma without trimming, so a space after a comma stays in the entry, and an empty
// text gives a list of one empty string.
QStringList listText(const QString &text) {
    return text.split(u',');
}

} // namespace

// The offered range is forced inside the limits, so earliest must not come after latest. The end
// is bounded from below by the already bounded start, which relies on m_start being declared
// before m_end. With a latest day of 1403/5/20, an offer of 1403/5/25 to 1403/6/2 becomes
// 1403/5/20 for both.
JalaliRangePicker::JalaliRangePicker(QWidget *parent, const AppLocalizations &texts, bool dark,
                                     JalaliRange offered, JalaliDate earliest, JalaliDate latest)
    : OverlayDialog(parent, true)
    , m_texts(texts)
    , m_monthNames(listText(texts.statsMonthNames()))
    , m_earliest(earliest)
    , m_latest(latest)
    , m_start(qBound(earliest, offered.start, latest))
    , m_end(qBound(m_start, offered.end, latest))
    , m_grid(new JalaliMonthGrid(earliest, latest, listText(texts.statsWeekdayInitials()), dark, card()))
    , m_summary(new QLabel(card()))
    , m_hint(new QLabel(card()))
    , m_ok(new QPushButton(texts.statsPickerOk(), card())) {
    setObjectName(QStringLiteral("jalaliRangePicker"));
    card()->setFixedWidth(kCardWidth);
    auto *heading = new QLabel(texts.statsPickerTitle(), card());
    heading->setProperty("role", QStringLiteral("title"));
    cardLayout()->addWidget(heading);
    m_summary->setObjectName(QStringLiteral("rangeSummary"));
    cardLayout()->addWidget(m_summary);
    m_hint->setProperty("role", QStringLiteral("muted"));
    cardLayout()->addWidget(m_hint);
    // Creates m_month and both arrows, which showMonth() writes to, so it has to run before the
    // grid's signals are connected and its cursor is set.
    cardLayout()->addLayout(buildMonthBar(dark));
    m_grid->setAccessibleName(texts.statsRange());
    cardLayout()->addWidget(m_grid, 1);

    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(texts.statsPickerCancel(), card());
    // A push button in a dialog is auto-default, so Enter could press it while the focus is
    // elsewhere; both buttons turn that off.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ok->setObjectName(QStringLiteral("rangeOk"));
    m_ok->setProperty("role", QStringLiteral("filled"));
    m_ok->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // Keeps the rule pick() builds on: an accepted dialog has a whole range.
        if (m_end) accept();
    });
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(m_ok);
    cardLayout()->addLayout(buttons);
    // click() does nothing on a disabled button, so the shortcut has no effect while the end is
    // missing.
    onCtrlEnter(this, [this] { m_ok->click(); });

    connect(m_grid, &JalaliMonthGrid::cursorMoved, this, &JalaliRangePicker::showMonth);
    connect(m_grid, &JalaliMonthGrid::dayChosen, this, &JalaliRangePicker::chooseDay);
    // The end is set on this path, so it can be read directly; the grid opens on the month where
    // the offered range ends.
    m_grid->setCursor(*m_end);
    m_grid->setFocus();
    showMonth();
    showChoice();
}

// The month arrows point to where the months go: the earlier month lies on the start side.
QLayout *JalaliRangePicker::buildMonthBar(bool dark) {
    const QColor ink = Theme::forMode(dark).text();
    // The direction is read once, while the bar is built; a later change of direction would not
    // swap the glyphs.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_previous = iconToolButton(rtl ? QStringLiteral("chevron_right") : QStringLiteral("chevron_left"), ink,
                                m_texts.statsPreviousMonth(), 24, card());
    m_next = iconToolButton(rtl ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right"), ink,
                            m_texts.statsNextMonth(), 24, card());
    m_previous->setObjectName(QStringLiteral("previousMonth"));
    m_next->setObjectName(QStringLiteral("nextMonth"));
    // The arrows move only the grid's cursor. The month name and the arrows' own enabled state
    // follow through cursorMoved.
    connect(m_previous, &QToolButton::clicked, this,
            [this] { m_grid->setCursor(jalaliAddMonths(m_grid->cursor(), -1)); });
    connect(m_next, &QToolButton::clicked, this,
            [this] { m_grid->setCursor(jalaliAddMonths(m_grid->cursor(), 1)); });
    m_month = new QLabel(card());
    m_month->setObjectName(QStringLiteral("monthName"));
    m_month->setAlignment(Qt::AlignCenter);
    m_month->setProperty("role", QStringLiteral("title"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(m_previous);
    bar->addWidget(m_month, 1);
    bar->addWidget(m_next);
    return bar;
}

std::optional<JalaliRange> JalaliRangePicker::range() const {
    if (!m_end) return std::nullopt;
    return JalaliRange{m_start, *m_end};
}

void JalaliRangePicker::chooseDay(const JalaliDate &day) {
    // A day the grid refuses changes neither the cursor nor the range.
    if (!m_grid->canChoose(day)) return;
    m_grid->setCursor(day);
    if (m_end) {
        m_start = day;
        m_end.reset();
    } else {
        // The end is worked out before the start is overwritten. With a start on the 20th and a
        // press on the 12th, the end becomes 20 and the start 12; in the other order both would be
        // 12. Pressing the same day twice gives a range of one day.
        m_end = qMax(m_start, day);
        m_start = qMin(m_start, day);
    }
    showChoice();
}

void JalaliRangePicker::showMonth() {
    const JalaliDate shown = m_grid->cursor();
    // Months count from 1 and the list from 0. value() gives an empty string when the list is too
    // short, where an index would fail.
    m_month->setText(m_monthNames.value(shown.month - 1) + u' ' + QString::number(shown.year));
    const JalaliDate monthStart{shown.year, shown.month, 1};
    // Months are compared by their first days, so the day under the cursor does not matter. With a
    // latest day of 1403/5/20 and the cursor on 1403/5/3, both sides are 1403/5/1 and the next
    // arrow is off.
    m_previous->setEnabled(monthStart > JalaliDate{m_earliest.year, m_earliest.month, 1});
    m_next->setEnabled(monthStart < JalaliDate{m_latest.year, m_latest.month, 1});
}

void JalaliRangePicker::showChoice() {
    // Dates read left to right in either language; the marks keep them whole inside a right-to-left line.
    const auto day = [](const JalaliDate &date) { return u'\u2066' + jalaliSlashed(date) + u'\u2069'; };
    QString summary = m_texts.statsFrom() + u' ' + day(m_start);
    if (m_end) summary += u' ' + m_texts.statsTo() + u' ' + day(*m_end);
    m_summary->setText(summary);
    // A whole range asks for a first day, because the next press starts over.
    m_hint->setText(m_end ? m_texts.statsPickFirst() : m_texts.statsPickLast());
    m_ok->setEnabled(m_end.has_value());
    m_grid->setSelection(m_start, m_end);
}

// Blocks in exec() until the dialog closes, and drops whatever was pressed unless it was accepted.
// The default for latest is evaluated at each call, so the limit follows the current day.
std::optional<JalaliRange> JalaliRangePicker::pick(QWidget *parent, const AppLocalizations &texts, bool dark,
                                                   JalaliRange offered, JalaliDate earliest,
                                                   JalaliDate latest) {
    JalaliRangePicker picker(parent, texts, dark, offered, earliest, latest);
    if (picker.exec() != QDialog::Accepted) return std::nullopt;
    return picker.range();
}

} // namespace nuvaro
