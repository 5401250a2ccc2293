/*
 * Builds the data inbox tests start from, in two halves: a loaded home state held in memory, and
 * conversations written to the repository's visitors box. Neither half refers to the other; they
 * agree only through literal ids (op1, op2, w1, w2, d1), so an id changed in one place must change
 * in the other.
 */
#pragma once

#include "data/repository/widget_repository.h"
#include "support/store_fixture.h"
#include "ui/home/bloc/home_state.h"
#include "ui/home/bloc/online_stream.h"
#include "ui/home/last_message.h"

namespace nuvaro::test {

// A fellow operator's membership in w1, with the operator's record: no name when `name` is empty.
inline Di samplePartner(const QString &opAu, const QString &name, const QString &mail = QString()) {
    Operator partner;
    partner.au = opAu;
    // An empty name is not assigned, so the field keeps its default; the mail is assigned even
    // when empty.
    if (!name.isEmpty()) partner.name = name;
    partner.mail = mail;
    return Di{QStringLiteral("w1"), QStringLiteral("operator"), opAu, partner};
}

// An operator in two widgets (w1 with the department d1 for everyone, w2 with the default one), with a
// partner, as the inbox shows them once loaded.
inline HomeShowApp sampleInbox(OnlineStream *stream, bool withPartners = true, bool oneWidget = false) {
    HomeShowApp state;
    state.op.au = QStringLiteral("op1");
    state.op.name = QStringLiteral("Sara");
    state.op.mail = QStringLiteral("sara@shop.test");
    MWidget w1;
    w1.au = QStringLiteral("w1");
    w1.name = QStringLiteral("Shop");
    Team d1;
    d1.code = QStringLiteral("d1");
    w1.config.departements = {d1};
    // Gets no department of its own, which is why the conversation in w2 is keyed by firstDefault
    // and not by d1.
    MWidget w2;
    w2.au = QStringLiteral("w2");
    w2.name = QStringLiteral("Docs");
    state.widgets = oneWidget ? QList<MWidget>{w1} : QList<MWidget>{w1, w2};
    // Needs the widgets and the operator's id already set: one membership is made per widget, so
    // oneWidget gives one and otherwise two.
    for (const MWidget &widget : std::as_const(state.widgets))
        state.di.append(Di{widget.au, QStringLiteral("creator"), state.op.au, std::nullopt});
    if (withPartners) {
        Operator partner;
        partner.au = QStringLiteral("op2");
        partner.name = QStringLiteral("Reza");
        state.partners.append(Di{QStringLiteral("w1"), QStringLiteral("admin"), partner.au, partner});
    }
    state.onlineStream = stream;
    state.mode = QStringLiteral("normal");
    state.isCreator = true;
    return state;
}

// `activeOp` is JSON text, an array of "department:holder" entries such as ["d1:op1"].
inline Visitor sampleConversation(const QString &au, const QString &name, const QString &activeOp,
                                  const QString &ts, const QString &text,
                                  const QString &widget = QStringLiteral("w1")) {
    Visitor visitor = makeVisitor(QStringLiteral("1"), au, widget);
    visitor.name = name;
    visitor.activeOp = activeOp;
    visitor.lastMessageTs = ts;
    // The id goes before the separator and the text after it, both in one string.
    visitor.lastMessage = au + LastMessage::kSeparator + text;
    return visitor;
}

// Four conversations: two on the operator, one waiting, one with the partner.
inline void storeSampleConversations(WidgetRepository &widgets) {
    Box<Visitor> &box = widgets.getVisitorsBox();
    box.add(sampleConversation(QStringLiteral("v1"), QString::fromUtf8("علی رضایی"), R"(["d1:op1"])",
                               QStringLiteral("2024-05-01 12:00:00"),
                               QString::fromUtf8("سلام، سفارشم کجاست؟")));
    // The newest of the four but added second, so newest first (v2, v1, v3, v4) differs from the
    // order of adding. With oneWidget its widget w2 is absent from the state.
    box.add(sampleConversation(QStringLiteral("v2"), QStringLiteral("Emma Stone"), R"(["firstDefault:op1"])",
                               QStringLiteral("2024-05-01 12:05:00"),
                               QStringLiteral("Where is the install code?"), QStringLiteral("w2")));
    box.add(sampleConversation(QStringLiteral("v3"), QString::fromUtf8("مریم"), R"(["d1:waiting"])",
                               QStringLiteral("2024-05-01 11:00:00"), QString::fromUtf8("قیمت ارسال چنده؟")));
    // Held by op2, whom the state lists only when built with partners.
    box.add(sampleConversation(QStringLiteral("v4"), QStringLiteral("Noah"), R"(["d1:op2"])",
                               QStringLiteral("2024-05-01 10:00:00"), QStringLiteral("Thanks!")));
}

} // namespace nuvaro::test
