#include "ui/home/bloc/outbox.h"

#include "core/log_categories.h"
#include "core/random_code.h"
#include "data/repository/visitor_repository.h"
#include "data/repository/widget_repository.h"
#include "ui/home/chat_screen/bloc/chat_send_helpers.h"
#include "ui/home/conversation_ownership.h"
#include "ui/home/last_message.h"

#include <QScopeGuard>

namespace nuvaro {
namespace {

const QString kOperatorChatId = QStringLiteral("operator");
const QString kOperatorChatClient = QStringLiteral("opop");

bool holdsUnsent(VisitorRepository &visitors, const QString &channel, const QString &draftId) {
    const QList<Message> drafts = visitors.unsentDrafts(channel, true);
    return std::any_of(drafts.begin(), drafts.end(),
                       [&](const Message &draft) { return draft.id == draftId; });
}

} // namespace

Outbox::Outbox(VisitorRepository &visitors, WidgetRepository &widgets, std::function<qint64()> now)
    : m_visitors(visitors)
    , m_widgetRepository(widgets)
    , m_now(std::move(now)) {}

QList<Outbox::Conversation> Outbox::conversations() const {
    QList<Conversation> found;
    QHash<QString, qsizetype> at;
    for (const Visitor &visitor : m_widgetRepository.getVisitorsBox().values()) {
        const QString channel = channelIdMaker(visitor.au, visitor.widgetAu);
        if (const auto known = at.constFind(channel); known != at.constEnd()) {
            found[*known].visitor = visitor; // the last record of a visitor is the one in force
            continue;
        }
        at.insert(channel, found.size());
        found.append({channel, visitor});
    }
    return found;
}

QCoro::Task<Outbox::Pass> Outbox::resendAll() {
    Pass pass;
    if (m_running) co_return pass;
    m_running = true;
    const auto done = qScopeGuard([this] { m_running = false; });
    const bool readAll = !m_readAll;
    m_readAll = true;
    for (const Conversation &conversation : conversations()) {
        const bool load = readAll || m_withDrafts.contains(conversation.channel);
        const QList<Message> drafts = m_visitors.unsentDrafts(conversation.channel, load);
        if (drafts.isEmpty()) {
            if (load) m_withDrafts.remove(conversation.channel);
            continue;
        }
        m_withDrafts.insert(conversation.channel);
        for (const Message &draft : drafts) {
            // Another send (the chat's own) may have taken it, or be taking it, since the box was read.
            if (!holdsUnsent(m_visitors, conversation.channel, draft.id)) continue;
            bool taken = false;
            try {
                auto sending = resend(draft, conversation.visitor);
                taken = co_await std::move(sending);
            } catch (const std::exception &error) {
                // The service cannot be reached: the rest waits for the next pass.
                qCDebug(lcOutbox) << "outbox: the service cannot be reached:" << error.what();
                ++pass.left;
                co_return pass;
            }
            ++(taken ? pass.sent : pass.left);
        }
    }
    co_return pass;
}

QCoro::Task<bool> Outbox::resend(Message draft, Visitor visitor) {
    Message message = draft;
    // The draft's own code goes out again, so the service recognises a send it may already have stored.
    message.id = draft.id.mid(VisitorRepository::kDraftIdPrefix.size());
    auto sending = send(std::move(message), visitor);
    const std::optional<Message> stored = co_await std::move(sending);
    co_return settled(stored, visitor);
}

bool Outbox::settled(const std::optional<Message> &stored, const Visitor &visitor) {
    // No copy to keep (a kind without a draft), or no charge left: the draft is gone either way.
    if (!stored || stored->id == VisitorRepository::kNoCharge) return true;
    if (stored->id.startsWith(VisitorRepository::kDraftIdPrefix)) return false;
    noteSent(*stored, visitor);
    return true;
}

QCoro::Task<bool> Outbox::answer(Visitor visitor, QString text, QString from) {
    Message message;
    message.id = generateCode(5);
    message.type = QStringLiteral("TEXT");
    message.data = std::move(text);
    message.visitor = visitor.au;
    message.from = std::move(from);
    const QString channel = channelIdMaker(visitor.au, visitor.widgetAu);
    // Should the service not take it, the passes after this one look for it in this box.
    m_withDrafts.insert(channel);
    std::optional<Message> stored;
    try {
        auto sending = send(std::move(message), visitor);
        stored = co_await std::move(sending);
    } catch (const std::exception &error) {
        qCDebug(lcOutbox) << "outbox: an answer waits, the service cannot be reached:" << error.what();
        co_return false;
    }
    co_return settled(stored, visitor);
}

QCoro::Task<std::optional<Message>> Outbox::send(Message message, Visitor visitor) {
    message.channel = channelIdMaker(visitor.au, visitor.widgetAu);
    const QString widgetAu = visitor.widgetAu;
    const QString client = visitor.id == kOperatorChatId ? kOperatorChatClient : widgetAu;
    std::optional<MWidget> widget;
    for (const MWidget &known : std::as_const(m_widgets)) {
        if (known.au == widgetAu) widget = known;
    }
    const Json mail = getMailDataFromWidgetAndVisitor(widget, visitor, m_now());
    auto sending = m_visitors.sendMessage(std::move(message), visitor.au, widgetAu, client, widgetAu, mail);
    co_return co_await std::move(sending);
}

// The conversation moves on as it does when the chat sends: its last message, and the department the
// answer came from now held by the operator who wrote it.
void Outbox::noteSent(const Message &sent, const Visitor &sender) {
    const std::optional<Visitor> stored = m_widgetRepository.getVisitor(sender.au);
    if (!stored) return;
    Visitor visitor = *stored;
    const QString from = sent.from.value_or(QString());
    visitor.lastMessageTs = sent.time;
    visitor.lastMessage = from + LastMessage::kSeparator + sent.data;
    const QString department = sent.department.value_or(QString());
    if (!department.isEmpty() && !from.isEmpty())
        visitor.activeOp = putChatOnOp(department, visitor.activeOp, from);
    m_widgetRepository.saveVisitor(visitor);
}

} // namespace nuvaro
