#include "ui/rating/bloc/rating_bloc.h"

#include "app/app_context.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"

namespace nuvaro {

RatingBloc::RatingBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_widget(std::move(widget)) {}

std::shared_ptr<RatingBloc> RatingBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<RatingBloc>(ScreenRepositories::of(context), std::move(widget),
                                        &context.connectionNotice());
}

QCoro::Task<> RatingBloc::handle(RatingEvent event) {
    if (std::holds_alternative<RatingLoadRequest>(event))
        co_await load();
    else
        co_await set(std::get<RatingSet>(std::move(event)));
}

RatingLoaded RatingBloc::held() const {
    RatingLoaded loaded;
    loaded.rating = m_widget.config.rating;
    loaded.ratingmessage = m_widget.config.ratingmessage;
    return loaded;
}

// The whole widget is stored on OK, so it is read fresh first: a copy from when the settings opened
// could undo what was changed elsewhere since.
QCoro::Task<> RatingBloc::load() {
    emitState(RatingInitial{});
    auto fetch = m_repositories.widgets.getWidget(m_repositories.operators.broswerId(), m_widget.au);
    std::optional<MWidget> fresh = co_await orOnFailure(std::move(fetch));
    if (!fresh) {
        emitState(RatingLoadFailed{});
        co_return;
    }
    m_widget = std::move(*fresh);
    emitState(held());
}

QCoro::Task<> RatingBloc::set(RatingSet values) {
    if (const auto *loaded = std::get_if<RatingLoaded>(&state()); !loaded || loaded->saving) co_return;
    RatingLoaded saving = held();
    saving.saving = true;
    emitState(saving);
    MWidget changed = m_widget;
    changed.config.rating = values.flag;
    changed.config.ratingmessage = values.message;
    auto store =
        m_repositories.widgets.updateWidget(m_repositories.operators.broswerId(), changed, changed.au);
    const bool stored = co_await orOnFailure(std::move(store));
    if (stored) m_widget = std::move(changed);
    RatingLoaded after = held();
    after.storeFailed = !stored;
    emitState(after);
}

} // namespace nuvaro
