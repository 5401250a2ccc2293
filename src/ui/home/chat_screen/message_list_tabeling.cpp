/*
 * Decides where a conversation gets day labels and builds them as ordinary messages, so they
 * travel in the same list. listMessageTabeling walks the list and asks dayLabelFor about each
 * message and its older neighbour, while dayLabelMessage wraps a single text the same way. Days
 * are compared as text; a date is parsed only when a label has to be written out.
 */
#include "ui/home/chat_screen/message_list_tabeling.h"

#include "core/jalali_date.h"
#include "core/l10n/app_localizations.h"
#include "core/service_time.h"

namespace nuvaro {
namespace {

const QString kTooltip = QStringLiteral("TOOLTIP");
constexpr qint64 kSameStretchSeconds = 15 * 60;

// Labels share the id "0", so an id cannot tell two of them apart.
Message label(const QString &text) {
    Message message;
    message.id = QStringLiteral("0");
    message.type = kTooltip;
    message.data = text;
    message.reply = message.from = message.visitor = message.time = message.department = QString();
    return message;
}

// Service times are "yyyy-MM-dd HH:mm:ss": the day is the first ten characters, and a Gregorian day is one
// Jalali day, so days compare without any calendar.
QStringView dayOf(const QString &time) {
    return QStringView(time).left(10);
}

} // namespace

QString dayLabelText(const AppLocalizations &texts, const QDate &date) {
    const JalaliDate jalali = toJalali(date);
    return QStringLiteral("%1 %2 %3")
        .arg(jalali.day, 2, 10, QLatin1Char('0'))
        .arg(jalaliMonthName(texts, jalali.month))
        .arg(jalali.year, 4, 10, QLatin1Char('0'));
}

std::optional<QString> dayLabelFor(const Message &message, const Message *older, const QString &todayText,
                                   const AppLocalizations &texts) {
    if (message.type == QStringLiteral("before") || message.type == QStringLiteral("offline"))
        return std::nullopt;
    const QString time = message.time.value_or(QString());
    if (older) {
        const QString olderTime = older->time.value_or(QString());
        const qint64 mine = serviceClockSeconds(time);
        const qint64 theirs = serviceClockSeconds(olderTime);
        // A negative clock value counts as unusable and skips this test. 23:55 followed by 00:05
        // is 600 seconds, under the 900 allowed, so midnight alone brings no label.
        if (mine >= 0 && theirs >= 0 && mine - theirs < kSameStretchSeconds) return std::nullopt;
        if (dayOf(time) == dayOf(olderTime)) return std::nullopt;
    }
    // Comes before parsing, so today is named by its word and not by its date.
    if (dayOf(time) == todayText) return texts.chatToday();
    if (time.contains(QStringLiteral("3023"))) return std::nullopt;
    const QDate date = QDate::fromString(time.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) return std::nullopt;
    return dayLabelText(texts, date);
}

Message dayLabelMessage(const QString &text) {
    return label(text);
}

// The oldest message has no neighbour and is judged by its own time. For B (today) and A
// (yesterday), given as B, A, the loop builds label A, A, label B, B; reversed, each label follows
// its message, on the older side.
QList<Message> listMessageTabeling(const QList<Message> &messages, const AppLocalizations &texts,
                                   const QDate &today) {
    if (messages.isEmpty()) return messages;
    const QString todayText = today.toString(QStringLiteral("yyyy-MM-dd"));
    QList<Message> labelled;
    labelled.reserve(messages.size() + messages.size() / 8 + 1);
    // Built oldest first, then turned around.
    for (qsizetype at = messages.size() - 1; at >= 0; --at) {
        const Message &message = messages.at(at);
        const Message *older = at + 1 < messages.size() ? &messages.at(at + 1) : nullptr;
        if (const auto text = dayLabelFor(message, older, todayText, texts)) labelled.append(label(*text));
        labelled.append(message);
    }
    std::reverse(labelled.begin(), labelled.end());
    return labelled;
}

} // namespace nuvaro
