#pragma once

#include "data/condition.h"
#include "ui/utils/overlay_dialog.h"

#include <optional>

class QLineEdit;
class QMenu;
class QPushButton;

namespace nuvaro {

class UiContext;

// Chooses one display condition from the catalogue, with its value when it takes one. OK answers with the
// condition; closing, Esc or a press outside the card answers with none.
class ConditionMakerScreen : public OverlayDialog {
    Q_OBJECT
public:
    ConditionMakerScreen(UiContext &context, bool dark, QWidget *parent);

    const std::optional<Condition> &chosen() const { return m_chosen; }
    QPushButton *conditionButton() const { return m_selector; }
    QMenu *conditionMenu() const { return m_menu; }
    QLineEdit *valueField() const { return m_value; }
    QPushButton *okButton() const { return m_ok; }

    void choose(const QString &code);
    // Starts from a condition already made, its value in the field, so that it can be changed.
    void fill(const Condition &condition);
    // The chosen condition with its value; none until it can be confirmed.
    std::optional<Condition> result() const;
    void confirm();

    // `start`: the condition being changed; none makes a new one.
    static std::optional<Condition> make(UiContext &context, QWidget *parent, bool dark,
                                         const std::optional<Condition> &start = std::nullopt);

private:
    void redraw();
    void showChosen();

    UiContext &m_context;
    bool m_dark;
    std::optional<Condition> m_chosen;
    QPushButton *m_selector;
    QMenu *m_menu;
    QLineEdit *m_value;
    QPushButton *m_ok;
};

} // namespace nuvaro
