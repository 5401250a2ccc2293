/*
 * Picks one department's messages, orders them by time and makes the rows that the chat list
 * draws. newestFirst gives pointers into the input's list, and buildChatRows works on positions
 * among them: 0 is the newest message and higher positions are older. Rows are made from the
 * oldest wanted position down to 0, so they come out oldest first, with a day label ahead of its
 * message. messageRow settles a row's kind, side and delivery before spokenRow reads them. The
 * caller's messages must stay unchanged until the rows are built.
 */
#include "ui/home/chat_screen/chat_rows_builder.h"

#include "core/jalali_date.h"
#include "core/l10n/app_localizations.h"
#include "data/json.h"
#include "ui/home/chat_screen/message_list_tabeling.h"
#include "ui/home/conversation_ownership.h"

#include <QHash>

#include <algorithm>

namespace nuvaro {
namespace {

const QString kAll = QStringLiteral("all");

// Types are matched exactly, case included. A type not named here, "TEXT" among them, becomes
// Text, so an unknown type is still shown instead of being dropped.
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
    // With exceptions turned off, data that is not JSON gives a discarded value, which is not an
    // array. An empty array passes, because all_of holds when there are no entries.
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
std::vector<const Message *> newestFirst(const QList<Message> &messages, const QString &teamCode) {
    std::vector<const Message *> shown;
    shown.reserve(static_cast<std::size_t>(messages.size()));
    for (const Message &message : messages) {
        // A message without a department counts as having an empty one, so it is shown only when
        // teamCode is empty too.
        const QString department = message.department.value_or(QString());
        if (department == teamCode || department == kAll) shown.push_back(&message);
    }
    const auto older = [](const Message *a, const Message *b) {
        return a->time.value_or(QString()) < b->time.value_or(QString());
    };
    // The store is nearly always in time order already.
    if (!std::is_sorted(shown.cbegin(), shown.cend(), older))
        std::stable_sort(shown.begin(), shown.end(), older);
    // The stable sort keeps messages of equal time in store order, and the reversal then puts the
    // later stored one first: a, b, c with times 1, 2, 2 become c, b, a.
    std::reverse(shown.begin(), shown.end());
    return shown;
}

QString senderName(const Message &message, const ChatRowsInput &input, const AppLocalizations &texts) {
    const QString from = message.from.value_or(QString());
    if (from == QStringLiteral("BOT")) return texts.chatBotSender();
    if (from == input.visitorAu && !input.visitorName.isEmpty()) return input.visitorName;
    for (const Di &member : input.wiOperators) {
        if (member.opAu != from || !member.op) continue;
        const QString name = member.op->name.value_or(QString());
        return name.isEmpty() ? member.op->mail : name;
    }
    return from == input.visitorAu ? texts.convUnknownVisitor() : texts.chatOperatorSender();
}

// The row in words, in the order a reader meets it: who wrote it, when, and what it says. A draft's time
// is a stand-in that keeps it last, not a time to say.
QString spokenRow(const ChatRow &row, const ChatRowsInput &input, const AppLocalizations &texts) {
    const bool stored = row.delivery == ChatRow::Delivery::Stored;
    QStringList parts{senderName(row.message, input, texts),
                      stored ? timeStringToPersianDateString(row.message.time.value_or(QString()))
                             : QString(),
                      messagePreviewMaker(row.message, texts).text};
    if (row.file) parts << row.file->name;
    if (row.delivery == ChatRow::Delivery::NotSent) parts << texts.chatNotSent();
    parts.removeAll(QString());
    return parts.join(texts.accessibleSeparator());
}

ChatRow messageRow(const Message &message, const ChatRowsInput &input) {
    ChatRow row;
    row.kind = kindOf(message.type);
    row.message = message;
    row.key = message.id;
    // Data that is not what its kind needs is shown as its plain text.
    if (row.kind == ChatRow::Kind::File) {
        row.file = FileMessage::read(message.data);
        if (!row.file) row.kind = ChatRow::Kind::Text;
    } else if (row.kind == ChatRow::Kind::Fields && !readableFields(message.data)) {
        row.kind = ChatRow::Kind::Text;
    }
    const QString from = message.from.value_or(QString());
    // The visitor's side needs every one of these tests to hold. A message that fails one, such as
    // any message of an operator chat, goes to the operator side, while a Seen row keeps the
    // default Centre.
    const bool visitor = !input.isOperatorChat && from == input.visitorAu &&
                         !diAuCheck(input.wiOperators, from) && from != QStringLiteral("BOT");
    if (row.kind != ChatRow::Kind::Seen)
        row.side = visitor ? ChatRow::Side::Visitor : ChatRow::Side::Operator;
    // The prefix marks a message the service has not stored yet. It is Sending while its id is in
    // inFlight and NotSent otherwise.
    if (message.id.startsWith(QStringLiteral("sending")))
        row.delivery =
            input.inFlight.contains(message.id) ? ChatRow::Delivery::Sending : ChatRow::Delivery::NotSent;
    return row;
}

} // namespace

// Only the rows asked for are made; the rest of a long conversation is walked as pointers, and its day
// labels are worked out only where they are drawn.
ChatRows buildChatRows(const ChatRowsInput &input, const AppLocalizations &texts, const QDate &today) {
    const std::vector<const Message *> shown = newestFirst(input.messages, input.teamCode);
    const QString todayText = today.toString(QStringLiteral("yyyy-MM-dd"));
    const std::size_t count = shown.size();
    const auto olderOf = [&](std::size_t at) { return at + 1 < count ? shown[at + 1] : nullptr; };
    const auto labelOf = [&](std::size_t at) {
        return dayLabelFor(*shown[at], olderOf(at), todayText, texts);
    };

    // Nothing worth a list: only the kinds that make one, and not one day label among them.
    ChatRows result;
    bool worthAList =
        std::any_of(shown.cbegin(), shown.cend(), [](const Message *m) { return !isListKind(m->type); });
    // Runs from the oldest message to the newest and stops at the first day label. The comparison
    // comes before the decrement, so an empty list is not entered and ends as a placeholder.
    for (std::size_t at = count; !worthAList && at-- > 0;)
        worthAList = labelOf(at).has_value();
    result.placeholder = !worthAList;
    if (result.placeholder) return result;

    std::size_t end = std::min(count, static_cast<std::size_t>(std::max(1, input.limit)));
    if (!input.from.isEmpty()) {
        // The anchor can widen the range but not narrow it. With end at 150 and the anchor at
        // position 179, end becomes 180, so the anchor's own row is made too. An id that is not
        // found leaves the limit as it was.
        const auto anchor =
            std::find_if(shown.cbegin(), shown.cend(), [&](const Message *m) { return m->id == input.from; });
        if (anchor != shown.cend())
            end = std::max(end, static_cast<std::size_t>(anchor - shown.cbegin()) + 1);
    }
    result.older = end < count;

    const auto newestSeen = std::find_if(shown.cbegin(), shown.cend(),
                                         [](const Message *m) { return m->type == QStringLiteral("seen"); });
    QHash<QString, const Message *> byId; // made only when a shown row answers another
    result.rows.reserve(end + end / 4);
    for (std::size_t at = end; at-- > 0;) {
        const Message &message = *shown[at];
        if (const auto text = labelOf(at)) {
            ChatRow label;
            label.kind = ChatRow::Kind::Label;
            label.message = dayLabelMessage(*text);
            label.key = QStringLiteral("day:") + message.id;
            result.rows.push_back(std::move(label));
        }
        if (drawsNothing(message.type)) continue;
        // Of the "seen" messages only the newest makes a row. newestSeen can be read here because
        // this message is itself a "seen", so the search above found one.
        if (message.type == QStringLiteral("seen") && &message != *newestSeen) continue;
        ChatRow row = messageRow(message, input);
        if (row.kind != ChatRow::Kind::Seen) row.spoken = spokenRow(row, input, texts);
        const QString reply = message.reply.value_or(QStringLiteral("0"));
        if (reply != QStringLiteral("0") && !reply.isEmpty()) {
            // The index covers the whole department, so an answer can show a message older than
            // the rows being made. An id that is not in it leaves row.replied empty.
            if (byId.isEmpty()) {
                byId.reserve(static_cast<qsizetype>(count));
                for (const Message *each : shown)
                    byId.insert(each->id, each);
            }
            if (const Message *repliedTo = byId.value(reply))
                row.replied = messagePreviewMaker(*repliedTo, texts);
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

} // namespace nuvaro
