#pragma once

#include "data/source/type_adapter.h"
#include "data/visitor.h"

#include <QSet>

namespace nuvaro {

class VisitorAdapter : public TypeAdapter<Visitor> {
public:
    static constexpr int kTypeId = 1;
    int typeId() const override { return kTypeId; }
    QByteArray write(const Visitor &visitor) const override;
    Visitor read(const RecordFields &fields) const override;

private:
    // Thousands of stored visitors repeat a few values (their widget, system, browser, tags, who holds
    // them): those share one copy instead of one each.
    QString shared(QString value) const;

    static constexpr qsizetype kMostShared = 4096;
    mutable QSet<QString> m_shared;
};

} // namespace nuvaro
