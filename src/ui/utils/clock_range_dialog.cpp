/*
 * Shows two time editors side by side on an overlay card and returns the chosen pair. Edits flow
 * through timeChanged into one stored range, so that range is current before OK is pressed and OK
 * merely accepts the dialog. The two times are independent: 22:00 to 06:00 is returned as it
 * stands.
 */
#include "ui/utils/clock_range_dialog.h"

#include "core/l10n/app_localizations.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

QTimeEdit *makeTimeEdit(QWidget *parent, QTime time) {
    auto *edit = new QTimeEdit(time, parent);
    // Times read left to right, hours first, in Persian too. The editor lays its sections out in the
    // direction it has when given its format, so the direction has to come first.
    edit->setLayoutDirection(Qt::LeftToRight);
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    edit->setAlignment(Qt::AlignCenter);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons); // arrows, wheel and typing change it
    edit->setStyleSheet(QStringLiteral("font-size: 28px; font-weight: 300; padding: 8px;"));
    edit->setMinimumHeight(64);
    return edit;
}

TimeOfDay toTimeOfDay(QTime time) {
    return {time.hour(), time.minute()};
}

} // namespace

// The editors are children of the base class's card, which exists by the time the members are
// initialised. The time is cut to whole minutes, so 14:37:52 opens as 14:37 with no hidden
// seconds.
ClockRangeDialog::ClockRangeDialog(QWidget *parent, const AppLocalizations &texts, QTime now)
    : OverlayDialog(parent, true)
    , m_start(makeTimeEdit(card(), QTime(now.hour(), now.minute())))
    , m_end(makeTimeEdit(card(), QTime(now.hour(), now.minute())))
    , m_ok(new QPushButton(texts.clockRangeOk(), card()))
    , m_range{toTimeOfDay(now), toTimeOfDay(now)} {
    card()->setFixedHeight(340);
    // The card follows the width of the parent's window less 48, but is at least 320: a window of
    // 1000 gives 952, and one of 350 gives 320 rather than 302.
    if (parent) card()->setMinimumWidth(qMax(320, parent->window()->width() - 48));
    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(24);
    auto *fromLabel = new QLabel(texts.clockRangeFrom(), card());
    auto *toLabel = new QLabel(texts.clockRangeTo(), card());
    fromLabel->setBuddy(m_start);
    toLabel->setBuddy(m_end);
    for (QLabel *label : {fromLabel, toLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setProperty("role", QStringLiteral("title"));
    }
    grid->addWidget(fromLabel, 0, 0);
    grid->addWidget(toLabel, 0, 1);
    grid->addWidget(m_start, 1, 0);
    grid->addWidget(m_end, 1, 1);
    // Together with the stretch after the grid, this centres the editors in the card's fixed
    // height and keeps OK at the bottom.
    cardLayout()->addStretch();
    cardLayout()->addLayout(grid);
    cardLayout()->addStretch();
    m_ok->setProperty("role", QStringLiteral("filled"));
    m_ok->setMinimumWidth(160);
    cardLayout()->addWidget(m_ok, 0, Qt::AlignHCenter);
    connect(m_start, &QTimeEdit::timeChanged, this,
            [this](QTime time) { m_range.start = toTimeOfDay(time); });
    connect(m_end, &QTimeEdit::timeChanged, this, [this](QTime time) { m_range.end = toTimeOfDay(time); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void ClockRangeDialog::showRange(const TimeRange &range) {
    m_start->setTime(QTime(range.start.hour, range.start.minute));
    m_end->setTime(QTime(range.end.hour, range.end.minute));
    // setTime signals only a change, so the range is stored outright and range() returns exactly
    // what was given.
    m_range = range;
}

std::optional<TimeRange> clockRangePicker(QWidget *context, const AppLocalizations &texts,
                                          const std::optional<TimeRange> &shown) {
    ClockRangeDialog dialog(context, texts);
    if (shown) dialog.showRange(*shown);
    // The stored range follows edits even when the dialog is dismissed, so the result of exec, not
    // the range, tells a choice from a cancel.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.range();
}

} // namespace nuvaro
