#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "ui/rating/bloc/rating_event.h"
#include "ui/rating/bloc/rating_state.h"
#include "ui/screen_repositories.h"

#include <memory>

namespace nuvaro {

class AppContext;

// Whether a widget asks the visitor for a rating when a conversation closes, and the question it asks.
class RatingBloc : public Bloc<RatingEvent, RatingState> {
public:
    using Repositories = ScreenRepositories;

    RatingBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<RatingBloc> create(AppContext &context, MWidget widget);

    const MWidget &widget() const { return m_widget; }

protected:
    QCoro::Task<> handle(RatingEvent event) override;

private:
    QCoro::Task<> load();
    QCoro::Task<> set(RatingSet values);
    RatingLoaded held() const;

    Repositories m_repositories;
    MWidget m_widget;
};

} // namespace nuvaro
