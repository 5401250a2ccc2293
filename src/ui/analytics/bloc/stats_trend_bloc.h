#pragma once

#include "core/bloc.h"
#include "data/json.h"
#include "ui/analytics/bloc/stats_trend_event.h"
#include "ui/analytics/bloc/stats_trend_state.h"

#include <QHash>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace nuvaro {

// Every figure of one day's statistics record, by its key; a text that is not a number is left out.
using DayFigures = QHash<QString, double>;

// One figure of a statistics screen across the days of its range. The service computes figures over a
// range only, so each day is asked as a range of its own. A day read is kept for the holder's life, for every
// figure of its record: choosing another figure, or the same one again, asks nothing more. A failed day is
// shown as failed (and asked again on Retry), never as a zero.
class StatsTrendBloc : public Bloc<StatsTrendEvent, StatsTrendState> {
public:
    static constexpr int kMostDays = 31;
    // Days asked at once: a month's trend must not queue thirty requests ahead of the rest of the console.
    static constexpr int kParallel = 4;

    // Reads one day's figures; none when the service gave none.
    using DayReader = std::function<QCoro::Task<std::optional<DayFigures>>(JalaliDate day)>;

    explicit StatsTrendBloc(DayReader reader, ConnectionNotice *notice = nullptr);

    // The days a trend of `asked` draws: all of them, or the last kMostDays.
    static JalaliRange coveredDays(const JalaliRange &asked);
    static DayFigures figuresOf(const Json &record);

protected:
    QCoro::Task<> handle(StatsTrendEvent event) override;

private:
    struct Choice {
        QString figure;
        JalaliRange asked;
        JalaliRange covered;
    };

    void choose(StatsTrendChooseEvent chosen);
    void retry();
    void clear();
    void queueUnread(bool withFailed);
    void readQueued();
    QCoro::Task<> readDay(JalaliDate day);
    void show();
    TrendDay dayOf(const JalaliDate &day, const QString &figure) const;

    DayReader m_reader;
    std::optional<Choice> m_choice;
    std::map<JalaliDate, DayFigures> m_read;
    std::set<JalaliDate> m_failed;
    std::set<JalaliDate> m_reading;
    std::deque<JalaliDate> m_queue;
};

} // namespace nuvaro
