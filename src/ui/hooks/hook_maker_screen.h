#pragma once

#include "data/hook.h"

#include <QWidget>

#include <functional>
#include <optional>

class QListView;
class QPlainTextEdit;
class QPushButton;

namespace nuvaro {

class ConditionListModel;
class ToggleSwitch;
class UiContext;

// Edits one hook in a working copy: whether it shows once, its message and its conditions. OK hands the
// hook back (with a fresh code the first time); Back leaves it as it was.
class HookMakerScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        Hook hook;
        bool dark = false;
        // Asks for a new condition; none when dismissed. The condition maker when not given.
        std::function<std::optional<Condition>(QWidget *from)> chooseCondition = nullptr;
    };

    HookMakerScreen(UiContext &context, Setup setup, QWidget *parent = nullptr);

    const Hook &working() const { return m_hook; }
    ToggleSwitch *onceSwitch() const { return m_once; }
    QPlainTextEdit *messageField() const { return m_message; }
    QListView *conditionList() const { return m_conditionList; }
    QPushButton *newConditionButton() const { return m_newCondition; }
    QPushButton *okButton() const { return m_ok; }

    void addCondition();
    // Takes out every condition with the same code and value as the row's.
    void removeCondition(int row);
    void confirm();

Q_SIGNALS:
    void confirmed(const Hook &hook);
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildForm();
    void redraw();
    // A message and at least one condition.
    bool ready() const;

    UiContext &m_context;
    Setup m_setup;
    Hook m_hook;
    ToggleSwitch *m_once;
    QPlainTextEdit *m_message;
    ConditionListModel *m_conditions;
    QListView *m_conditionList;
    QPushButton *m_newCondition;
    QPushButton *m_ok;
};

} // namespace nuvaro
