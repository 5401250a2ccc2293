#pragma once

#include "data/m_widget.h"
#include "data/operator.h"
#include "data/visitor.h"
#include "ui/home/bloc/online_stream.h"
#include "ui/home/conv_screen/bloc/conversation_index.h"

#include <memory>
#include <optional>
#include <variant>

namespace nuvaro {

// What one "Close All" came to: how many the service closed, and the conversations it did not.
struct ConvCloseReport {
    int closed = 0;
    QList<Visitor> notClosed;
};

struct ConvScreenInitial {};
struct ConvScreenLogoutState {};
struct ConvScreenValueUpdate {
    // The stored conversations that pass the filter, sorted into segments. Lists that mirror a segment
    // replay `ops` (numbered from opsBegin) to follow it, or read it afresh when they missed a step.
    std::shared_ptr<const ConversationIndex> conversations;
    QList<ConvListOp> ops;
    qint64 opsBegin = 0;
    std::optional<QList<Visitor>> visits; // the Visits list, newest visit first, once loaded
    bool visitsFailed = false;            // the last read of the Visits list failed: it offers to read again
    OnlineEntries presence;
    QList<Visitor> onlineVisitors; // one per visitor entry of the presence list, in its order
    std::optional<Operator> op;
    QList<MWidget> widgets;
    bool availability = false;
    std::optional<Visitor> selectedVisitor;
    bool moveMode = false;
    std::optional<ConvCloseReport> closeReport; // only on the update that ends a "Close All"

    QList<Visitor> visitors() const { return conversations ? conversations->visitors() : QList<Visitor>{}; }
};

using ConvScreenState = std::variant<ConvScreenInitial, ConvScreenLogoutState, ConvScreenValueUpdate>;

} // namespace nuvaro
