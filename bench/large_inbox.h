#pragma once

#include "app/app_context.h"
#include "ui/home/bloc/online_stream.h" // the inbox sample holds one
#include "support/inbox_sample.h"
#include "ui/home/conversation_ownership.h"

#include <QDateTime>

namespace nuvaro::bench {

// The size of a busy operator's store after a while.
constexpr int kLargeInboxConversations = 10000;
constexpr int kLargeInboxMessagesEach = 10;

// Where the conversations of a large store belong: four of five to the shop widget and its department, the
// fifth to the other widget; a quarter each on the operator, waiting, on the partner and closed.
struct LargeInboxLayout {
    QString op;
    QString partner;
    QString shopWidget;
    QString shopDepartment;
    QString otherWidget;
    QString otherDepartment;
};

inline QString largeInboxTime(qint64 secondsAfterFirst) {
    static const QDateTime first(QDate(2024, 1, 1), QTime(8, 0));
    return first.addSecs(secondsAfterFirst).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The conversations spread over both widgets and over the segments, each with its messages in its channel's
// box, as a busy operator's store holds them after a while.
inline void storeLargeInbox(AppContext &context, const LargeInboxLayout &layout) {
    const int conversations = kLargeInboxConversations;
    const int messagesEach = kLargeInboxMessagesEach;
    const QString states[] = {QStringLiteral(R"(["%2:%1"])").arg(layout.op),
                              QStringLiteral(R"(["%1:waiting"])"),
                              QStringLiteral(R"(["%2:%1"])").arg(layout.partner), QStringLiteral("[]")};
    QList<Visitor> visitors;
    visitors.reserve(conversations);
    for (int i = 0; i < conversations; ++i) {
        const bool shop = i % 5 != 0;
        const QString widget = shop ? layout.shopWidget : layout.otherWidget;
        const QString department = shop ? layout.shopDepartment : layout.otherDepartment;
        const QString au = QStringLiteral("vi%1x").arg(i, 6, 10, QChar(u'0'));
        Visitor visitor = test::sampleConversation(
            au, QStringLiteral("بازدیدکننده شماره %1").arg(i),
            i % 4 == 3 ? states[3] : states[i % 4].arg(department), largeInboxTime(qint64(i) * 60),
            QStringLiteral("سلام، سفارش شماره %1 من هنوز نرسیده، لطفا پیگیری کنید").arg(i), widget);
        visitor.id = QString::number(i + 1);
        visitor.tags = QStringLiteral("[\"vip\",\"shop\"]");
        visitor.lastAction = largeInboxTime(qint64(i) * 60);
        visitors.append(visitor);

        QList<Message> messages;
        messages.reserve(messagesEach);
        for (int m = 0; m < messagesEach; ++m) {
            const bool fromVisitor = m % 2 == 0;
            Message message;
            message.id = QString::number(qint64(i) * messagesEach + m + 1);
            message.type = QStringLiteral("TEXT");
            message.data = fromVisitor ? QStringLiteral("سلام، سوالی درباره سفارش %1 داشتم").arg(i)
                                       : QStringLiteral("سلام، بفرمایید، در خدمتم");
            message.reply = QStringLiteral("0");
            message.from = fromVisitor ? au : layout.op;
            message.time = largeInboxTime(qint64(i) * 60 - messagesEach + m);
            message.visitor = au;
            message.department = department;
            messages.append(std::move(message));
        }
        context.boxes().box<Message>(channelIdMaker(au, widget)).replaceAll(messages);
    }
    context.widgetRepository().getVisitorsBox().replaceAll(visitors);
}

} // namespace nuvaro::bench
