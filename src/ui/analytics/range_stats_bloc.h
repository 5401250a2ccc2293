#pragma once

#include "core/bloc.h"
#include "core/jalali_date.h"
#include "ui/analytics/bloc/stats_trend_bloc.h"
#include "ui/screen_repositories.h"

#include <memory>
#include <optional>

namespace nuvaro {

// The state holder of a statistics screen: figures over a range of Jalali days, computed by the service.
// The range goes as the local midnights that start its first and last day, in whole seconds. `Names` gives
// the screen's events, states, record and how to ask for it.
//
// A load (sent again whenever another range is chosen) drops the figures held, and an answer that comes
// back after that is dropped too: figures never show under another range's days.
template <class Names>
class RangeStatsBloc : public Bloc<typename Names::Event, typename Names::State> {
public:
    using NameSet = Names;
    using Event = typename Names::Event;
    using Loaded = typename Names::Loaded;
    using Subject = typename Names::Subject;
    using Repositories = ScreenRepositories;

    RangeStatsBloc(Repositories repositories, Subject subject, ConnectionNotice *notice = nullptr)
        : Bloc<Event, typename Names::State>(notice)
        , m_repositories(repositories)
        , m_subject(std::move(subject)) {}

    const Subject &subject() const { return m_subject; }

    // A trend of this screen's figures: each day asked the way the whole range is, as a range of one day.
    static std::shared_ptr<StatsTrendBloc> trendOf(Repositories repositories, Subject subject,
                                                   ConnectionNotice *notice = nullptr) {
        return std::make_shared<StatsTrendBloc>(
            [repositories, subject](JalaliDate day) { return readDay(repositories, subject, day); }, notice);
    }

protected:
    QCoro::Task<> handle(Event event) override {
        if (const auto *asked = std::get_if<typename Names::Get>(&event)) {
            auto fetching = fetch(asked->start, asked->end);
            co_await std::move(fetching);
        } else {
            ++m_generation;
            this->emitState(Loaded{});
        }
    }

private:
    static QCoro::Task<std::optional<DayFigures>> readDay(Repositories repositories, Subject subject,
                                                          JalaliDate day) {
        const QString start = QString::number(dayStartSeconds(day));
        auto asking = Names::fetch(repositories, subject, start, start);
        const auto record = co_await std::move(asking);
        if (!record) co_return std::nullopt;
        co_return StatsTrendBloc::figuresOf(record->toJson());
    }

    QCoro::Task<> fetch(JalaliDate start, JalaliDate end) {
        const int generation = ++m_generation;
        Loaded busy;
        busy.busy = true;
        this->emitState(busy);
        auto asking =
            this->orOnFailure(Names::fetch(m_repositories, m_subject, QString::number(dayStartSeconds(start)),
                                           QString::number(dayStartSeconds(end))));
        auto record = co_await std::move(asking);
        if (generation != m_generation) co_return;
        Loaded after;
        after.failed = !record;
        after.record = std::move(record);
        this->emitState(after);
    }

    Repositories m_repositories;
    Subject m_subject;
    int m_generation = 0;
};

} // namespace nuvaro
