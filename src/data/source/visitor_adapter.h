#pragma once

#include "data/source/type_adapter.h"
#include "data/visitor.h"

namespace nuvaro {

class VisitorAdapter : public TypeAdapter<Visitor> {
public:
    static constexpr int kTypeId = 1;
    int typeId() const override { return kTypeId; }
    QByteArray write(const Visitor &visitor) const override;
    Visitor read(const RecordFields &fields) const override;
};

} // namespace nuvaro
