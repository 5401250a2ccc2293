/*
 * Declares the adapter that turns quick replies into records and back, under type id 2, distinct
 * from VisitorAdapter's 1.
 */
#pragma once

#include "data/quick_reply.h"
#include "data/source/type_adapter.h"

namespace nuvaro {

class QuickReplyAdapter : public TypeAdapter<QuickReply> {
public:
    static constexpr int kTypeId = 2;
    int typeId() const override { return kTypeId; }
    QByteArray write(const QuickReply &reply) const override;
    QuickReply read(const RecordFields &fields) const override;
};

} // namespace nuvaro
