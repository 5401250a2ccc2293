#pragma once

#include "data/message.h"
#include "data/visitor.h"

#include <QObject>

namespace nuvaro {

// Tells the window about visitor messages that want the operator: a conversation on this operator or
// waiting for one got a message (the window notifies when it is not in front).
class AttentionStream : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void message(const nuvaro::Visitor &visitor, const nuvaro::Message &message);
};

} // namespace nuvaro
