/*
 * Declares the adapter that turns a Message into record bytes and rebuilds it from record fields,
 * under type id 0.
 */
#pragma once

#include "data/message.h"
#include "data/source/type_adapter.h"

namespace nuvaro {

class MessageAdapter : public TypeAdapter<Message> {
public:
    static constexpr int kTypeId = 0;
    int typeId() const override { return kTypeId; }
    QByteArray write(const Message &message) const override;
    Message read(const RecordFields &fields) const override;
};

} // namespace nuvaro
