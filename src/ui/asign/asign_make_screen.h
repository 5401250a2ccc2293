#pragma once

#include "data/asign.h"
#include "data/di.h"
#include "data/team.h"
#include "ui/pickers/operators_row.h"
#include "ui/utils/overlay_dialog.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace nuvaro {

class UiContext;

// Makes or edits one assignment rule: the condition, the address text and the operators it goes to. OK
// answers with the rule; closing otherwise answers with none.
class AsignMakeScreen : public OverlayDialog {
    Q_OBJECT
public:
    // The department operators chooser, replaceable in tests.
    using OperatorsChooser =
        std::function<std::optional<Team>(QWidget *parent, const Team &team, const QList<Di> &memberships)>;

    AsignMakeScreen(UiContext &context, std::optional<Asign> rule, QList<Di> memberships, bool dark,
                    QWidget *parent, OperatorsChooser chooser = {});

    const std::optional<Asign> &working() const { return m_rule; }
    QPushButton *conditionButton() const { return m_condition; }
    QMenu *conditionMenu() const { return m_conditionMenu; }
    QLineEdit *valueField() const { return m_value; }
    QPushButton *operatorsButton() const { return m_operators; }
    QPushButton *okButton() const { return m_ok; }

    void chooseCondition(const QString &code);
    void chooseOperators();
    void confirm();

    static std::optional<Asign> make(UiContext &context, QWidget *parent, std::optional<Asign> rule,
                                     const QList<Di> &memberships, bool dark);

private:
    QPushButton *buildOperatorsRow();
    void redraw();
    void refreshFaces();

    UiContext &m_context;
    std::optional<Asign> m_rule;
    QList<Di> m_memberships;
    bool m_dark;
    OperatorsChooser m_chooser;
    QPushButton *m_condition;
    QMenu *m_conditionMenu;
    QLineEdit *m_value;
    OperatorsRow *m_operators;
    QPushButton *m_ok;
};

} // namespace nuvaro
