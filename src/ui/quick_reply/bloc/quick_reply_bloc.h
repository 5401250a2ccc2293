#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "ui/quick_reply/bloc/quick_reply_event.h"
#include "ui/quick_reply/bloc/quick_reply_state.h"
#include "ui/screen_repositories.h"

#include <memory>

namespace nuvaro {

class AppContext;

// One widget's quick replies: the list, and the form that adds, edits and deletes them. Every store
// answers with the widget's whole new list, which replaces the shown one.
class QuickReplyBloc : public Bloc<QuickReplyEvent, QuickReplyState> {
public:
    using Repositories = ScreenRepositories;

    explicit QuickReplyBloc(Repositories repositories, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<QuickReplyBloc> create(AppContext &context);

    const QList<QuickReply> &replies() const { return m_replies; }

protected:
    QCoro::Task<> handle(QuickReplyEvent event) override;

private:
    QCoro::Task<> getData(MWidget widget);
    enum class Change { Store, Delete };
    QCoro::Task<> change(Change change, QuickReply reply);
    void showHeldList();

    Repositories m_repositories;
    MWidget m_widget;
    QList<QuickReply> m_replies;
};

} // namespace nuvaro
