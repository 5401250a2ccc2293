#pragma once

#include "data/quick_reply.h"
#include "data/source/box_store.h"
#include "data/visitor.h"

#include <optional>

namespace nuvaro {

// The cached conversation list ("op-visitors") and the quick-reply boxes.
class WidgetBoxDataSource {
public:
    explicit WidgetBoxDataSource(BoxStore &store)
        : m_store(store) {}

    static inline const QString kVisitorsBox = QStringLiteral("op-visitors");
    static inline const QString kOperatorRecordId = QStringLiteral("operator");

    Box<Visitor> &getVisitorsBox();
    std::optional<Visitor> getVisitor(const QString &au);
    // Replaces the cached list in one transaction; operator-to-operator records stay, first.
    bool saveVisitors(const QList<Visitor> &visitors);
    enum class Match { First, Last };
    // The key of the first or last stored visitor with this identifier.
    std::optional<qint64> findVisitor(const QString &au, Match match);
    // Writes the visitor over the stored one with its identifier (first or last), or adds it.
    void saveVisitor(const Visitor &visitor, Match match);
    bool saveQuickReply(const QString &box, const QList<QuickReply> &replies);
    QList<QuickReply> internalGetQuickReplies(const QString &box);

private:
    BoxStore &m_store;
    Box<Visitor> *m_visitorsBox = nullptr; // boxes live as long as their store
};

} // namespace nuvaro
