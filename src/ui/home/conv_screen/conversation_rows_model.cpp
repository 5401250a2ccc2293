/*
 * Answers the painted item's roles from the Visitor record of a row, together with what is set
 * from outside: online codes, the selected code, colleagues' faces and the clock. data() takes the
 * record from the subclass's visitorAt() and leaves the longer answers to the private text
 * methods, so the tooltip, the preview and the spoken row share one wording. Each setter compares
 * first and then reports just the roles that depend on what it changed, for the whole list.
 */
#include "ui/home/conv_screen/conversation_rows_model.h"

#include "core/l10n/app_localizations.h"
#include "core/relative_time.h"
#include "core/service_time.h"
#include "ui/home/conv_screen/conversation_preview.h"
#include "ui/home/last_message.h"

#include <algorithm>

namespace nuvaro {

// The texts are kept by reference and must outlive the model. The clock starts as the real one
// until setClock replaces it.
ConversationRowsModel::ConversationRowsModel(Look look, const AppLocalizations &texts, QString fileHost,
                                             QObject *parent)
    : QAbstractListModel(parent)
    , m_look(look)
    , m_texts(texts)
    , m_fileHost(std::move(fileHost))
    , m_now([] { return currentTimeMs(); }) {}

// -1 stands for no time, either because the row is gone or because no message has a timestamp;
// timeText then shows nothing. Subclasses may answer from their own keys.
qint64 ConversationRowsModel::lastMessageMsAt(int row) const {
    const Visitor *visitor = visitorAt(row);
    return visitor && visitor->lastMessageTs ? serviceTimeMs(*visitor->lastMessageTs) : -1;
}

QString ConversationRowsModel::timeText(int row, const Visitor &visitor, bool spoken) const {
    if (m_look.visitsMode) return QString::number(visitor.visits ? visitor.visits->size() : 0);
    const qint64 ms = lastMessageMsAt(row);
    if (ms < 0) return QString();
    // Whole minutes, rounded down: a wait of 150000 ms reads as 2. A message stamped ahead of the
    // local clock counts as 0 rather than as a negative wait.
    if (m_look.waitedTimes) return m_texts.convWaited().arg(std::max<qint64>(0, m_now() - ms) / 60000);
    return spoken ? timeAgoFull(m_texts, ms, m_now()) : timeAgo(m_texts, ms, m_now());
}

// An empty name counts as no name, so the ip and then the "unknown visitor" text step in.
QString ConversationRowsModel::shownName(const Visitor &visitor) const {
    const QString name = visitor.name.value_or(QString());
    if (!name.isEmpty()) return name;
    return visitor.ip.isEmpty() ? m_texts.convUnknownVisitor() : visitor.ip;
}

QString ConversationRowsModel::previewText(const Visitor &visitor) const {
    const LastMessage message = LastMessage::split(visitor.lastMessage);
    // A missing message is passed on as nullopt, which keeps it apart from a message whose text is
    // empty.
    return conversationPreview(message.present ? std::optional<QString>(message.text) : std::nullopt,
                               m_fileHost, m_texts);
}

// What a screen reader says for a row: the painted parts in reading order, the time in whole words, then
// the unread mark.
QString ConversationRowsModel::spokenRow(int row, const Visitor &visitor) const {
    QStringList parts{shownName(visitor), previewText(visitor), timeText(row, visitor, true)};
    if (m_look.showUnread && visitor.unread) parts << m_texts.convUnread();
    parts << m_colleagues.value(visitor.au).spoken;
    // Parts may be empty, such as the time of a row without messages or the words for a
    // conversation no colleague has open. They are dropped so that no separator is read out twice
    // in a row.
    parts.removeAll(QString());
    return parts.join(m_texts.accessibleSeparator());
}

QVariant ConversationRowsModel::data(const QModelIndex &index, int role) const {
    // An index can outlast its row, so both the row number and the record are checked before use.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Visitor *visitor = visitorAt(index.row());
    if (!visitor) return {};
    // A painted row asks for a dozen roles: the last message is split only for the ones that show it.
    const auto last = [visitor] { return LastMessage::split(visitor->lastMessage); };
    switch (role) {
    case Qt::DisplayRole:
        return shownName(*visitor);
    case Qt::ToolTipRole:
    case PreviewRole:
        return previewText(*visitor);
    case Qt::AccessibleTextRole:
        return spokenRow(index.row(), *visitor);
    case TimeRole:
        return timeText(index.row(), *visitor);
    case WroteLastRole: {
        const LastMessage message = last();
        return message.present && message.sender == visitor->au;
    }
    case UnreadRole:
        return m_look.showUnread && visitor->unread;
    case OnlineRole:
        return m_online.contains(visitor->au);
    case BotRole:
        // The failed bot is looked for first: when one team's entry names it and another's names
        // the working bot, the row shows 2.
        if (visitor->activeOp.contains(QStringLiteral("theErrorRobot"))) return 2;
        return visitor->activeOp.contains(QStringLiteral("theRobot")) ? 1 : 0;
    case PageRole: {
        // The page is shown just while the visitor is online, which is why setOnline reports
        // PageRole too. The title is what follows the first separator; a page without one gives
        // "".
        if (!visitor->currentPage || !m_online.contains(visitor->au)) return QString();
        const qsizetype at = visitor->currentPage->indexOf(Visitor::kPageSeparator);
        return at < 0 ? QString() : visitor->currentPage->mid(at + Visitor::kPageSeparator.size());
    }
    case SelectedRole:
        // With nothing selected, a record whose code is empty must not appear selected.
        return !m_selectedAu.isEmpty() && visitor->au == m_selectedAu;
    case VisitsModeRole:
        return m_look.visitsMode;
    case AuRole:
        return visitor->au;
    case WidgetAuRole:
        return visitor->widgetAu;
    case SearchTextRole:
        // The line breaks keep the fields apart, so the end of a name and the start of a mail
        // address do not join into one word.
        return QStringList{visitor->name.value_or(QString()), visitor->mail.value_or(QString()),
                           visitor->phone.value_or(QString()), visitor->ip, last().text}
            .join(QChar(u'\n'));
    case ColleagueFaceRole: {
        const auto mark = m_colleagues.constFind(visitor->au);
        // The lookup tells "no colleague" (an invalid value) from a face without a letter (""),
        // which value() would blur.
        return mark == m_colleagues.cend() ? QVariant() : QVariant(mark->initial);
    }
    default:
        return {};
    }
}

void ConversationRowsModel::allRowsChanged(const QList<int> &roles) {
    // An empty list has no last row to name, so nothing is reported.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1), roles);
}

void ConversationRowsModel::setOnline(const QSet<QString> &aus) {
    if (aus == m_online) return;
    m_online = aus;
    allRowsChanged({OnlineRole, PageRole});
}

void ConversationRowsModel::setColleagueMarks(const QHash<QString, ColleagueMark> &marks) {
    if (marks == m_colleagues) return;
    m_colleagues = marks;
    allRowsChanged({ColleagueFaceRole, Qt::AccessibleTextRole});
}

void ConversationRowsModel::setSelectedAu(const QString &au) {
    if (au == m_selectedAu) return;
    m_selectedAu = au;
    allRowsChanged({SelectedRole});
}

} // namespace nuvaro
