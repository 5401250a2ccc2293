/*
 * Builds a day-by-day trend of one figure by reading each day separately and emitting the whole
 * list again as answers arrive. A covered day not yet read moves from m_queue to m_reading and
 * then to m_read or m_failed. choose and retry fill the queue, readQueued starts readings up to
 * the limit, and each finished readDay starts the next. Read days outlive the choice, so later
 * choices reuse them.
 */
#include "ui/analytics/bloc/stats_trend_bloc.h"

#include <algorithm>

namespace nuvaro {

int StatsTrendShown::count(TrendDay::Status status) const {
    return int(std::ranges::count(days, status, &TrendDay::status));
}

StatsTrendBloc::StatsTrendBloc(DayReader reader, ConnectionNotice *notice)
    : Bloc(notice)
    , m_reader(std::move(reader)) {}

JalaliRange StatsTrendBloc::coveredDays(const JalaliRange &asked) {
    // Both ends count, hence the minus one: with 31 days at most, the earliest start is 30 days
    // before the end. A 40-day range loses its first 9 days; a 7-day range keeps its own start.
    const JalaliDate earliest = jalaliAddDays(asked.end, -(kMostDays - 1));
    return {std::max(asked.start, earliest), asked.end};
}

DayFigures StatsTrendBloc::figuresOf(const Json &record) {
    DayFigures figures;
    for (const auto &[key, value] : record.items()) {
        const QString name = QString::fromStdString(key);
        if (value.is_number()) {
            figures.insert(name, value.get<double>());
        } else if (value.is_string()) {
            // A score comes written as a text ("4.5").
            bool number = false;
            const double read = QString::fromStdString(value.get<std::string>()).toDouble(&number);
            if (number) figures.insert(name, read);
        }
    }
    return figures;
}

QCoro::Task<> StatsTrendBloc::handle(StatsTrendEvent event) {
    if (auto *chosen = std::get_if<StatsTrendChooseEvent>(&event))
        choose(std::move(*chosen));
    else if (std::holds_alternative<StatsTrendRetryEvent>(event))
        retry();
    else
        clear();
    co_return;
}

void StatsTrendBloc::choose(StatsTrendChooseEvent chosen) {
    // Compared before m_choice is overwritten. A different range, or a choice after clear, also
    // queues its failed days again.
    const bool sameDays = m_choice && m_choice->asked == chosen.range;
    m_choice = Choice{std::move(chosen.figure), chosen.range, coveredDays(chosen.range)};
    // Another figure over the same days shows what is read; days that failed wait for Retry.
    queueUnread(!sameDays);
    show();
    readQueued();
}

void StatsTrendBloc::retry() {
    if (!m_choice) return;
    queueUnread(true);
    show();
    readQueued();
}

void StatsTrendBloc::clear() {
    m_choice.reset();
    // Days already asked are kept when they come; the others are not asked for.
    m_queue.clear();
    emitState(StatsTrendNone{});
}

void StatsTrendBloc::queueUnread(bool withFailed) {
    // Days left over from an earlier choice are dropped; those in flight stay in m_reading and are
    // not asked twice.
    m_queue.clear();
    for (JalaliDate day = m_choice->covered.start; day <= m_choice->covered.end; day = jalaliAddDays(day, 1)) {
        if (m_read.contains(day) || m_reading.contains(day)) continue;
        if (m_failed.contains(day)) {
            if (!withFailed) continue;
            m_failed.erase(day);
        }
        m_queue.push_back(day);
    }
}

void StatsTrendBloc::readQueued() {
    while (!isClosed() && int(m_reading.size()) < kParallel && !m_queue.empty()) {
        const JalaliDate day = m_queue.front();
        m_queue.pop_front();
        // Marked before the task starts, so the loop condition counts it and no more than
        // kParallel days are in flight.
        m_reading.insert(day);
        spawn(readDay(day));
    }
}

QCoro::Task<> StatsTrendBloc::readDay(JalaliDate day) {
    auto reading = orOnFailure(m_reader(day));
    const std::optional<DayFigures> figures = co_await std::move(reading);
    // Frees the slot before readQueued runs below; otherwise the queue would stall once kParallel
    // days had been asked.
    m_reading.erase(day);
    if (figures)
        m_read[day] = *figures;
    else
        m_failed.insert(day);
    // The choice may have been cleared or changed during the wait. The answer is kept either way,
    // but only a covered day redraws the trend.
    if (m_choice && day >= m_choice->covered.start && day <= m_choice->covered.end) show();
    readQueued();
}

TrendDay StatsTrendBloc::dayOf(const JalaliDate &day, const QString &figure) const {
    if (const auto read = m_read.find(day); read != m_read.end()) {
        // A day that was read but lacks this figure stays Read with no value, which keeps it
        // distinct from both a zero and a failure.
        const auto value = read->second.constFind(figure);
        return {day, TrendDay::Status::Read,
                value == read->second.constEnd() ? std::nullopt : std::optional<double>(*value)};
    }
    return {day, m_failed.contains(day) ? TrendDay::Status::Failed : TrendDay::Status::Waiting, std::nullopt};
}

void StatsTrendBloc::show() {
    StatsTrendShown shown{m_choice->figure, m_choice->asked, m_choice->covered, {}};
    for (JalaliDate day = shown.covered.start; day <= shown.covered.end; day = jalaliAddDays(day, 1))
        shown.days.push_back(dayOf(day, shown.figure));
    emitState(std::move(shown));
}

} // namespace nuvaro
