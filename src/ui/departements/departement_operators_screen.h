#pragma once

#include "data/di.h"
#include "data/team.h"
#include "ui/departements/operator_choice.h"
#include "ui/utils/overlay_dialog.h"

#include <optional>

class QCheckBox;
class QListView;

namespace nuvaro {

class AppLocalizations;
class MembershipListModel;
class UiContext;

// Chooses who answers in a department: every operator, or some of them. OK answers with the department
// and its operators; anything else with none.
class DepartementOperatorsScreen : public OverlayDialog {
    Q_OBJECT
public:
    DepartementOperatorsScreen(UiContext &context, Team team, const QList<Di> &memberships, bool dark,
                               QWidget *parent);

    QCheckBox *selectAll() const { return m_all; }
    QListView *list() const { return m_list; }
    MembershipListModel *model() const { return m_model; }
    const OperatorChoice &choice() const { return m_choice; }
    void toggle(const QModelIndex &index);
    Team result() const;

    static std::optional<Team> choose(UiContext &context, QWidget *parent, const Team &team,
                                      const QList<Di> &memberships, bool dark);

private:
    void redraw();

    Team m_team;
    OperatorChoice m_choice;
    QCheckBox *m_all;
    MembershipListModel *m_model;
    QListView *m_list;
    bool m_dark;
};

} // namespace nuvaro
