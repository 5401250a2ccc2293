#pragma once

#include "data/di.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nuvaro {

// What fellow operators are doing in the inbox, read from the presence they already share: which
// conversation each has open and whether they typed in it lately. Two operators answering one visitor at
// once is what this lets the operator see coming.
class ColleagueActivity : public QObject {
    Q_OBJECT
public:
    // A colleague's typing counts as lately for this long after the presence that told it.
    static constexpr qint64 kTypedLatelyMs = 5000;
    // A colleague who shared no presence for this long has left (as the presence list expires them).
    static constexpr qint64 kGoneMs = 22000;

    struct Colleague {
        QString au;
        QString name;                    // "" when the inbox does not know it
        std::optional<qint64> typedAtMs; // when a presence last said they type here

        friend bool operator==(const Colleague &, const Colleague &) = default;
    };

    explicit ColleagueActivity(std::function<qint64()> now, QObject *parent = nullptr);

    // The operator's own presence, echoed back, is never a colleague's.
    void setOwnAu(const QString &au);
    // Names come from the memberships of the other operators of the operator's widgets.
    void setNames(const QList<Di> &partners);

    // One presence of a fellow operator: typing or not, with this conversation open ("" for none).
    void presence(const QString &operatorAu, bool isTyping, const QString &conversationAu);
    // Forgets colleagues who went quiet; true when someone left.
    bool expire();

    // The colleagues with the conversation open, by name.
    QList<Colleague> viewing(const QString &conversationAu) const;
    // Those of them who typed in it lately.
    QList<Colleague> typing(const QString &conversationAu) const;
    // When the last of the conversation's lately typing colleagues stops counting as typing; none when
    // nobody types there.
    std::optional<qint64> typingEndsAtMs(const QString &conversationAu) const;
    // The conversations some colleague has open.
    QStringList openConversations() const;
    qint64 now() const { return m_now(); }

Q_SIGNALS:
    // Who views or types where changed (typing that merely grows old is not told: see typingEndsAtMs).
    void changed();

private:
    struct Seen {
        QString conversationAu;
        qint64 lastMs = 0;
        std::optional<qint64> typedAtMs;
    };

    QString nameOf(const QString &au) const;
    bool typedLately(const Seen &seen, qint64 now) const;

    std::function<qint64()> m_now;
    QString m_ownAu;
    QHash<QString, QString> m_names;
    QHash<QString, Seen> m_seen; // by operator
};

} // namespace nuvaro
