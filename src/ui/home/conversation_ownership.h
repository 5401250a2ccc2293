#pragma once

#include "data/di.h"
#include "data/m_widget.h"
#include "data/operator.h"
#include "data/visitor.h"

#include <QList>
#include <QStringList>

namespace nuvaro {

// The widget "au" of operator-to-operator conversations.
inline const QString kOperatorsChat = QStringLiteral("operatorsChat");

// Who holds a conversation, read from the visitor's "active-op" against the widget's departments and
// assignment rules. The predicates normalise "closed" and "waiting" to "[]" in the visitor they are given,
// so a later save stores the normalised text.
bool thisVisitorOnMe(const Operator &op, Visitor &visitor, const MWidget &widget);
bool thisVisitorOnOther(const Operator &op, Visitor &visitor, const MWidget &widget);
bool thisVisitorOnWait(const Operator &op, Visitor &visitor, const MWidget &widget);
// thisVisitorOnMe || thisVisitorOnWait, reading the visitor's holders once (asked on every stream message).
bool thisVisitorOnMeOrWait(const Operator &op, Visitor &visitor, const MWidget &widget);
// The same question of a holder list alone, leaving the record it came from as it is.
bool holdersOnMeOrWait(const Operator &op, const QString &activeOp, const MWidget &widget);
bool thisVisitorClosed(Visitor &visitor);
bool thisVisitorBlocked(Visitor &visitor);

// The active-op text with the department's entry replaced by code:state, or removed for "closed".
QString putChatOnOp(const QString &code, const QString &activeOp, const QString &state);

bool diAuCheck(const QList<Di> &dis, const QString &operatorAu);
QStringList getWidgetAuList(const QList<Di> &dis);
QStringList addEndToKeys(const QStringList &keys);
QStringList getChannelsFromPartnerDis(const QList<Di> &partners, const QString &ownAu);
QString channelIdMaker(const QString &a, const QString &b);
QString channelIdMaker2(const QString &a, const QString &b);
QList<Visitor> deleteDuplicates(const QList<Visitor> &visitors);

} // namespace nuvaro
