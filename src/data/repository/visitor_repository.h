#pragma once

#include "core/relative_time.h"
#include "data/source/visitor_box_data_source.h"
#include "data/source/visitor_sp_data_source.h"

namespace nuvaro {

// Conversations: their messages and the operator's marks on them.
class VisitorRepository {
public:
    VisitorRepository(PreferenceStore &preferences, BoxStore &boxes)
        : m_sp(preferences)
        , m_boxes(boxes) {}

    QString broswerId() { return m_sp.broswerId(); }
    QString data(const QString &key) const { return m_sp.data(key); }
    QString data(const QString &key, const QString &value) { return m_sp.data(key, value); }
    void setLastVisitorChecked(const QString &visitorAu, const QString &operatorAu) {
        m_sp.setLastVisitorChecked(visitorAu, operatorAu, currentTimeMs());
    }
    QString getLastVisitorChecked(const QString &visitorAu, const QString &operatorAu) const {
        return m_sp.getLastVisitorChecked(visitorAu, operatorAu);
    }
    QString after(const QString &channel) const { return m_sp.after(channel); }
    QString after(const QString &channel, const QString &time) { return m_sp.after(channel, time); }
    Box<Message> &getMessageBox(const QString &channel) { return m_boxes.getMessageBox(channel); }
    Message internalSendMessage(const Message &message, const QString &channel = QString()) {
        return m_boxes.internalSendMessage(message, channel);
    }

private:
    VisitorSpDataSource m_sp;
    VisitorBoxDataSource m_boxes;
};

} // namespace nuvaro
