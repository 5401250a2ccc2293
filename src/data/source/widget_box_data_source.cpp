/*
 * Stores the visitors of the conversation list in one box, and quick replies in boxes named by the
 * caller. Visitor lookups and saves go through getVisitorsBox(), which sets up the index by `au`
 * and the change tracking on first use. Single saves update a record in place, while bulk saves
 * rebuild the whole box.
 */
#include "data/source/widget_box_data_source.h"

#include "core/log_categories.h"

#include <QTimer>

namespace nuvaro {

Box<Visitor> &WidgetBoxDataSource::getVisitorsBox() {
    if (!m_visitorsBox) {
        m_visitorsBox = &m_store.box<Visitor>(kVisitorsBox);
        m_visitorsBox->indexBy([](const Visitor &visitor) { return visitor.au; });
        m_visitorsBox->trackChanges(); // the conversation list follows it one change at a time
    }
    return *m_visitorsBox;
}

std::optional<Visitor> WidgetBoxDataSource::getVisitor(const QString &au) {
    const auto key = findVisitor(au, Match::Last);
    return key ? getVisitorsBox().get(*key) : std::nullopt;
}

std::optional<qint64> WidgetBoxDataSource::findVisitor(const QString &au, Match match) {
    const Box<Visitor> &box = getVisitorsBox();
    return match == Match::First ? box.firstKeyOf(au) : box.lastKeyOf(au);
}

// `match` picks which record is overwritten when several share an `au`; without a match the
// visitor is added.
void WidgetBoxDataSource::saveVisitor(const Visitor &visitor, Match match) {
    Box<Visitor> &box = getVisitorsBox();
    if (const auto key = findVisitor(visitor.au, match))
        box.put(*key, visitor);
    else
        box.add(visitor);
}

// Replaces every visitor except the operator records, which are put first: one operator record and
// three visitors, saved with two new visitors, leave three records.
bool WidgetBoxDataSource::saveVisitors(const QList<Visitor> &visitors) {
    Box<Visitor> &box = getVisitorsBox();
    QList<Visitor> records;
    records.reserve(box.size() + visitors.size());
    for (const auto &entry : box.entries()) {
        if (entry.second.id == kOperatorRecordId) records.append(entry.second);
    }
    records.append(visitors);
    box.replaceAll(std::move(records));
    // Listeners that attach while the bulk write settles still see one change a moment later.
    QTimer::singleShot(1000, &box, [&box] {
        // Writing the first record back unchanged is what raises the change. An exception must not
        // escape into Qt's event loop, so a failure just skips the refresh.
        try {
            if (!box.isEmpty()) box.put(box.entries().begin()->first, box.entries().begin()->second);
        } catch (const std::exception &error) {
            qCDebug(lcStore) << "conversation list refresh skipped:" << error.what();
        }
    });
    return true;
}

bool WidgetBoxDataSource::saveQuickReply(const QString &box, const QList<QuickReply> &replies) {
    m_store.box<QuickReply>(box).replaceAll(replies);
    return true;
}

QList<QuickReply> WidgetBoxDataSource::internalGetQuickReplies(const QString &box) {
    try {
        return m_store.box<QuickReply>(box).values();
    } catch (const std::exception &) {
        // A failed read looks the same to the caller as a box without replies.
        return {};
    }
}

} // namespace nuvaro
