#pragma once

#include "data/team.h"

#include <QMap>
#include <QWidget>

class QHBoxLayout;

namespace nuvaro {

// The conversation's departments as tabs; a department with messages the operator has not seen is
// greyed with a red dot.
class ChatTeamStrip : public QWidget {
    Q_OBJECT
public:
    ChatTeamStrip(bool dark, QWidget *parent = nullptr);

    void setTeams(const QList<Team> &teams, const QString &shown, const QMap<QString, bool> &seen);
    QList<QWidget *> tabs() const;

Q_SIGNALS:
    void chosen(const nuvaro::Team &team);

private:
    bool m_dark;
    QHBoxLayout *m_row;
    QList<Team> m_teams;
    QString m_shown;
    QMap<QString, bool> m_seen;
};

} // namespace nuvaro
