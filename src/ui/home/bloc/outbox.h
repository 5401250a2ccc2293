#pragma once

#include "data/m_widget.h"
#include "data/message.h"
#include "data/visitor.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace nuvaro {

class VisitorRepository;
class WidgetRepository;

// The messages of every conversation that the service has not taken yet. A send that failed leaves its
// draft in the conversation's box (shown as not sent); the chat sends again the drafts of the chat that is
// open, and this sends those of all conversations, open or not, so that nothing waits for its chat to be
// opened. Each draft goes out once per pass, never while a send of it is running (whoever started it), and
// a pass never overlaps another.
class Outbox {
public:
    struct Pass {
        int sent = 0; // taken by the service
        int left = 0; // still not taken
    };

    Outbox(VisitorRepository &visitors, WidgetRepository &widgets, std::function<qint64()> now);

    // For the mail that tells a visitor who left about an answer, as the chat sends it.
    void setWidgets(QList<MWidget> widgets) { m_widgets = std::move(widgets); }

    // Sends every unsent draft once. The first pass reads every conversation's box, for the drafts left by
    // an earlier run; later ones read the boxes whose messages are in memory (where a send of this run left
    // its draft) and those that held drafts before.
    QCoro::Task<Pass> resendAll();
    bool isRunning() const { return m_running; }

    // Sends an answer the operator wrote outside the chat (in a desktop notification) as the chat sends a
    // typed one: shown at once as a draft, which stays in the box for the next pass when the service does
    // not take it. Whether nothing of it waits in the box.
    QCoro::Task<bool> answer(Visitor visitor, QString text, QString from);

private:
    struct Conversation {
        QString channel;
        Visitor visitor;
    };

    QList<Conversation> conversations() const;
    // Whether the service took it; throws when it cannot be reached.
    QCoro::Task<bool> resend(Message draft, Visitor visitor);
    // The service's copy, a draft it did not take, or none (see VisitorRepository::sendMessage).
    QCoro::Task<std::optional<Message>> send(Message message, Visitor visitor);
    // Whether the send is over (taken, or gone for good), noting a taken one.
    bool settled(const std::optional<Message> &stored, const Visitor &visitor);
    void noteSent(const Message &sent, const Visitor &sender);

    VisitorRepository &m_visitors;
    WidgetRepository &m_widgetRepository;
    std::function<qint64()> m_now;
    QList<MWidget> m_widgets;
    QSet<QString> m_withDrafts; // channels whose boxes held drafts at the last look
    bool m_readAll = false;
    bool m_running = false;
};

} // namespace nuvaro
