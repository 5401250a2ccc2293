#pragma once

#include "core/bloc_base.h"
#include "ui/form_fields/visitor_form_screen.h"

#include <memory>
#include <optional>

namespace nuvaro {

// A visitor form's page bound to its own state holder: `Names` (as the state holder uses it) tells which
// events to send and which states to draw.
template <class Names, class FormBloc>
class VisitorFormScreenOf : public VisitorFormScreen {
public:
    // The holder is shared and may outlive the screen, so it is closed explicitly and not left to
    // the pointer's release.
    ~VisitorFormScreenOf() override { m_bloc->close(); }

    FormBloc &bloc() const { return *m_bloc; }

    void showState(const typename Names::State &state) {
        if (const auto *data = std::get_if<typename Names::ShowData>(&state)) {
            m_last = *data;
            drawForm({data->showMessage, data->message, data->fields, data->saving, data->storeFailed});
        } else if (const auto *field = std::get_if<typename Names::Field>(&state)) {
            drawField(field->field);
        } else if (std::holds_alternative<typename Names::ClosePage>(state)) {
            closeSoon();
        } else {
            // A state that is none of the three above is drawn as loading.
            drawLoading();
        }
    }

protected:
    // `load`: false builds the screen without asking the state holder (the gallery draws given states).
    VisitorFormScreenOf(UiContext &context, Setup setup, const QString &title, const QString &focusKey,
                        QWidget *parent, std::shared_ptr<FormBloc> bloc, bool load)
        : VisitorFormScreen(context, std::move(setup), title, focusKey, parent)
        , m_bloc(std::move(bloc)) {
        // Connected before GetData is added, so a state emitted in answer cannot be missed.
        connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
        if (load) m_bloc->add(typename Names::GetData{this->setup().widget});
    }

    void switched(bool showMessage) override {
        if (m_last) m_bloc->add(Names::switchedFrom(*m_last, showMessage));
    }
    void typed(const QString &message) override { m_bloc->add(typename Names::MessageChanged{message}); }
    void goField(const std::optional<MField> &field, int row, bool showMessage,
                 const QString &message) override {
        m_bloc->add(typename Names::GoFieldScreen{field, showMessage, message, row});
    }
    void fieldSaved(const MField &field, const QString &mode) override {
        m_bloc->add(typename Names::FieldSave{field, mode});
    }
    void fieldCanceled() override { m_bloc->add(typename Names::FieldCanceled{}); }
    void submit() override { m_bloc->add(typename Names::SubmitData{}); }

private:
    std::shared_ptr<FormBloc> m_bloc;
    std::optional<typename Names::ShowData> m_last;
};

} // namespace nuvaro
