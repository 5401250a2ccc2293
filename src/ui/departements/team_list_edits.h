#pragma once

#include "data/team.h"

#include <QList>
#include <QStringList>

namespace nuvaro {

// Every change to a widget's departments builds a new list from the old one; the widget's own list is
// replaced only through the state holder, which can put it back when the store fails.

// The departments with every one of the same code replaced by `team`.
QList<Team> teamsWithReplaced(QList<Team> teams, const Team &team);
// The departments without any of this code.
QList<Team> teamsWithout(QList<Team> teams, const QString &code);
// The department at `from` taken out and put in at the drop position `dropAt` (0 … size): dropped below
// itself it lands one place higher, as the rows between close up.
QList<Team> teamsMoved(QList<Team> teams, int from, int dropAt);

// The pictures a department can wear, in the order offered.
const QStringList &teamEmojis();

} // namespace nuvaro
