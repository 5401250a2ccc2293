#pragma once

#include "data/source/widget_box_data_source.h"

namespace nuvaro {

// Widgets and the cached conversation list of all of them.
class WidgetRepository {
public:
    explicit WidgetRepository(BoxStore &boxes)
        : m_boxes(boxes) {}

    Box<Visitor> &getVisitorsBox() { return m_boxes.getVisitorsBox(); }
    std::optional<Visitor> getVisitor(const QString &au) { return m_boxes.getVisitor(au); }
    bool saveVisitors(const QList<Visitor> &visitors) { return m_boxes.saveVisitors(visitors); }
    bool saveQuickReply(const QString &box, const QList<QuickReply> &replies) {
        return m_boxes.saveQuickReply(box, replies);
    }
    QList<QuickReply> internalGetQuickReplies(const QString &box) { return m_boxes.internalGetQuickReplies(box); }

private:
    WidgetBoxDataSource m_boxes;
};

} // namespace nuvaro
