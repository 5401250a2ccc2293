#pragma once

#include "data/di.h"
#include "data/m_widget.h"

#include <QList>
#include <QString>

namespace nuvaro {

// Who can take a conversation being moved: the operators of the conversation's widget other than the one
// moving it, those of the conversation's department first and then the rest, each group in membership order.
// A department's operators are its team's partners or, for a department made by an assignment rule, the
// rule's operators; a department that lists nobody is served by everyone, so nobody goes first.
QList<Di> moveCandidates(const QList<Di> &widgetMembers, const MWidget *widget, const QString &departmentCode,
                         const QString &ownAu);

} // namespace nuvaro
