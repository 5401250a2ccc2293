#include "ui/home/chat_screen/chat_rows_builder.h"

#include "data/json.h"
#include "ui/home/chat_screen/message_list_tabeling.h"
#include "ui/home/conversation_ownership.h"

#include <QHash>

#include <algorithm>

namespace nuvaro {
namespace {

const QString kAll = QStringLiteral("all");

ChatRow::Kind kindOf(const QString &type) {
    if (type == QStringLiteral("TOOLTIP")) return ChatRow::Kind::Label;
    if (type == QStringLiteral("seen")) return ChatRow::Kind::Seen;
    if (type == QStringLiteral("fields")) return ChatRow::Kind::Fields;
    if (type == QStringLiteral("VOICE")) return ChatRow::Kind::Voice;
    if (type == QStringLiteral("FILE")) return ChatRow::Kind::File;
    if (type == QStringLiteral("article")) return ChatRow::Kind::Article;
    return ChatRow::Kind::Text;
}

bool drawsNothing(const QString &type) {
    return type == QStringLiteral("DELETE") || type == QStringLiteral("EDIT") ||
           type == QStringLiteral("closed");
}

// "fields" data is a list of {"name", "value"} objects.
bool readableFields(const QString &data) {
    const Json parsed = Json::parse(data.toStdString(), nullptr, false);
    return parsed.is_array() &&
           std::all_of(parsed.begin(), parsed.end(), [](const Json &entry) { return entry.is_object(); });
}

bool isListKind(const QString &type) {
    return type == QStringLiteral("TEXT") || type == QStringLiteral("VOICE") ||
           type == QStringLiteral("FILE") || type == QStringLiteral("fields") ||
           type == QStringLiteral("article");
}

// Newest first. Service times sort as texts; a draft's year 3023 keeps it newest.
QList<Message> newestFirst(const QList<Message> &messages, const QString &teamCode) {
    QList<Message> shown;
    shown.reserve(messages.size());
    for (const Message &message : messages) {
        const QString department = message.department.value_or(QString());
        if (department == teamCode || department == kAll) shown.append(message);
    }
    const auto older = [](const Message &a, const Message &b) {
        return a.time.value_or(QString()) < b.time.value_or(QString());
    };
    // The store is nearly always in time order already.
    if (!std::is_sorted(shown.cbegin(), shown.cend(), older))
        std::stable_sort(shown.begin(), shown.end(), older);
    std::reverse(shown.begin(), shown.end());
    return shown;
}

} // namespace

ChatRows buildChatRows(const ChatRowsInput &input, const AppLocalizations &texts, const QDate &today) {
    const QList<Message> shown = newestFirst(input.messages, input.teamCode);
    const QList<Message> labelled = listMessageTabeling(shown, texts, today);
    ChatRows result;
    result.placeholder = std::all_of(labelled.cbegin(), labelled.cend(),
                                     [](const Message &message) { return isListKind(message.type); });
    if (result.placeholder) return result;

    QHash<QString, qsizetype> byId;
    byId.reserve(shown.size());
    for (qsizetype at = 0; at < shown.size(); ++at)
        byId.insert(shown.at(at).id, at);

    bool newestSeenTaken = false;
    // `labelled` is newest first; a label stands right after (older than) the message it introduces.
    std::vector<ChatRow> newestFirstRows;
    newestFirstRows.reserve(static_cast<std::size_t>(labelled.size()));
    for (qsizetype at = 0; at < labelled.size(); ++at) {
        const Message &message = labelled.at(at);
        if (drawsNothing(message.type)) continue;
        ChatRow row;
        row.kind = kindOf(message.type);
        if (row.kind == ChatRow::Kind::Seen) {
            if (newestSeenTaken) continue;
            newestSeenTaken = true;
        }
        row.message = message;
        // Data that is not what its kind needs is shown as its plain text.
        if (row.kind == ChatRow::Kind::File) {
            row.file = FileMessage::read(message.data);
            if (!row.file) row.kind = ChatRow::Kind::Text;
        } else if (row.kind == ChatRow::Kind::Fields && !readableFields(message.data)) {
            row.kind = ChatRow::Kind::Text;
        }
        if (row.kind == ChatRow::Kind::Label) {
            row.key = QStringLiteral("day:") + (at > 0 ? labelled.at(at - 1).id : QString());
        } else {
            row.key = message.id;
            const QString from = message.from.value_or(QString());
            const bool visitor = !input.isOperatorChat && from == input.visitorAu &&
                                 !diAuCheck(input.wiOperators, from) && from != QStringLiteral("BOT");
            if (row.kind != ChatRow::Kind::Seen)
                row.side = visitor ? ChatRow::Side::Visitor : ChatRow::Side::Operator;
            if (message.id.startsWith(QStringLiteral("sending")))
                row.delivery = input.inFlight.contains(message.id) ? ChatRow::Delivery::Sending
                                                                   : ChatRow::Delivery::NotSent;
            const QString reply = message.reply.value_or(QStringLiteral("0"));
            if (reply != QStringLiteral("0") && !reply.isEmpty()) {
                if (const auto found = byId.constFind(reply); found != byId.constEnd())
                    row.replied = messagePreviewMaker(shown.at(*found), texts);
            }
        }
        newestFirstRows.push_back(std::move(row));
    }
    result.rows.assign(std::make_move_iterator(newestFirstRows.rbegin()),
                       std::make_move_iterator(newestFirstRows.rend()));
    return result;
}

} // namespace nuvaro
