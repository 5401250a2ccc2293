#pragma once

#include "data/source/record_codec.h"

namespace nuvaro {

// Writes and reads one record type of the box store. Two adapters are equal when their type ids are.
template <class T>
class TypeAdapter {
public:
    virtual ~TypeAdapter() = default;
    virtual int typeId() const = 0;
    virtual QByteArray write(const T &record) const = 0;
    virtual T read(const RecordFields &fields) const = 0;
};

} // namespace nuvaro
