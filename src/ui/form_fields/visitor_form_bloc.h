#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"
#include "ui/form_fields/form_draft.h"
#include "ui/screen_repositories.h"

#include <optional>

namespace nuvaro {

// The state holder behind both visitor forms (the one shown while no operator is there, the one before a
// chat). `Names` gives each form its own events, states and configuration keys; the handling is one.
//
// The widget is read fresh when the screen opens, since the whole widget is stored on OK and the hub's
// copy may predate a change stored elsewhere since. The screen closes only once the service took the
// store: a refused one keeps the edits on the screen and says so.
template <class Names>
class VisitorFormBloc : public Bloc<typename Names::Event, typename Names::State> {
public:
    using Event = typename Names::Event;
    using Repositories = ScreenRepositories;

    explicit VisitorFormBloc(Repositories repositories, ConnectionNotice *notice = nullptr)
        : Bloc<Event, typename Names::State>(notice)
        , m_repositories(repositories) {}

    // The widget as it would be stored now; none before it was given.
    std::optional<MWidget> widget() const {
        if (!m_draft) return std::nullopt;
        MWidget widget = m_widget;
        widget.config = m_draft->config();
        return widget;
    }

protected:
    QCoro::Task<> handle(Event event) override {
        if (auto *given = std::get_if<typename Names::GetData>(&event)) {
            auto holding = hold(std::move(given->widget));
            co_await std::move(holding);
        } else if (std::holds_alternative<typename Names::SubmitData>(event)) {
            auto submitting = submit();
            co_await std::move(submitting);
        } else if (m_draft && !m_saving) {
            edit(event);
        }
    }

private:
    QCoro::Task<> hold(MWidget given) {
        auto fetch = m_repositories.widgets.getWidget(m_repositories.operators.broswerId(), given.au);
        std::optional<MWidget> fresh = co_await this->orOnFailure(std::move(fetch));
        m_widget = fresh ? std::move(*fresh) : std::move(given);
        m_draft.emplace(Names::keys(), m_widget.config);
        show();
    }

    void edit(Event &event) {
        if (const auto *switches = std::get_if<typename Names::BoolChanged>(&event)) {
            Names::applySwitches(*m_draft, *switches);
            m_storeFailed = false;
            show();
        } else if (const auto *typed = std::get_if<typename Names::MessageChanged>(&event)) {
            m_draft->setMessage(typed->message);
        } else if (const auto *go = std::get_if<typename Names::GoFieldScreen>(&event)) {
            m_draft->editField(go->field ? std::optional<qsizetype>(go->row) : std::nullopt, go->showMessage,
                               go->message);
            this->emitState(typename Names::Field{go->field});
        } else if (const auto *save = std::get_if<typename Names::FieldSave>(&event)) {
            if (const auto how = FormDraft::saveFromText(save->mode)) m_draft->saveField(save->field, *how);
            m_storeFailed = false;
            show();
        } else if (std::holds_alternative<typename Names::FieldCanceled>(event)) {
            m_draft->cancelField();
            show();
        }
    }

    QCoro::Task<> submit() {
        if (!m_draft || m_saving) co_return;
        m_saving = true;
        m_storeFailed = false;
        show();
        MWidget changed = m_widget;
        changed.config = m_draft->config();
        const QString operatorAu = m_repositories.operators.au().value_or(QString());
        auto store =
            m_repositories.widgets.updateWidget(m_repositories.operators.broswerId(), changed, operatorAu);
        const bool stored = co_await this->orOnFailure(std::move(store));
        m_saving = false;
        if (stored) {
            m_widget = std::move(changed);
            this->emitState(typename Names::ClosePage{});
            co_return;
        }
        m_storeFailed = true;
        show();
    }

    void show() {
        typename Names::ShowData shown = Names::showData(*m_draft);
        shown.saving = m_saving;
        shown.storeFailed = m_storeFailed;
        this->emitState(std::move(shown));
    }

    Repositories m_repositories;
    MWidget m_widget;
    std::optional<FormDraft> m_draft;
    bool m_saving = false;
    bool m_storeFailed = false;
};

} // namespace nuvaro
