#pragma once

#include "data/visitor.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>

#include <functional>

namespace nuvaro {

class AppLocalizations;

// The rows of a conversation list as the painted item needs them. Subclasses say where the rows come
// from; the marks that do not live in the record (online, selected) are set here.
class ConversationRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        AuRole = Qt::UserRole + 1,
        WidgetAuRole,
        PreviewRole,   // the second line
        TimeRole,      // time since the last message, or the number of visits in visits mode
        WroteLastRole, // the visitor wrote last
        UnreadRole,    // the unread mark shows
        OnlineRole,
        BotRole,  // 0 none, 1 the bot, 2 the bot failed
        PageRole, // the page title of the third line, "" for none
        SelectedRole,
        VisitsModeRole,
        SearchTextRole, // everything the search looks at
        // The letter on the face of a colleague who has the conversation open ("" for a face without one);
        // nothing when no colleague has it open.
        ColleagueFaceRole,
    };
    // A colleague's face on a row, with what a screen reader says of it.
    struct ColleagueMark {
        QString initial;
        QString spoken;
        friend bool operator==(const ColleagueMark &, const ColleagueMark &) = default;
    };
    struct Look {
        bool showUnread = false;
        bool visitsMode = false;
        bool waitedTimes = false; // the time tells how long the visitor has waited (the Waiting list)
    };

    ConversationRowsModel(Look look, const AppLocalizations &texts, QString fileHost,
                          QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;

    void setOnline(const QSet<QString> &aus);
    void setSelectedAu(const QString &au);
    // The faces of colleagues, by the conversation they have open.
    void setColleagueMarks(const QHash<QString, ColleagueMark> &marks);
    const QString &selectedAu() const { return m_selectedAu; }
    // Times are read against this clock (tests and the gallery fix it).
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }
    // The record of a row, or none when the row is gone.
    virtual const Visitor *visitorAt(int row) const = 0;

protected:
    virtual qint64 lastMessageMsAt(int row) const;
    void allRowsChanged(const QList<int> &roles);

private:
    QString timeText(int row, const Visitor &visitor, bool spoken = false) const;
    QString shownName(const Visitor &visitor) const;
    QString previewText(const Visitor &visitor) const;
    QString spokenRow(int row, const Visitor &visitor) const;

    Look m_look;
    const AppLocalizations &m_texts;
    QString m_fileHost;
    QSet<QString> m_online;
    QString m_selectedAu;
    QHash<QString, ColleagueMark> m_colleagues;
    std::function<qint64()> m_now;
};

} // namespace nuvaro
