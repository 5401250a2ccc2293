#pragma once

#include "data/di.h"
#include "data/operator.h"
#include "data/visitor.h"

#include <QList>
#include <QString>

#include <variant>

namespace nuvaro {

// What the conversation list tells its state holder.
struct ConvScreenLoadAll {
    Operator op;
    QList<Di> di;
    QString filter; // "All" or one widget's "au"
};
// The stored conversations changed; the holder reads only what changed since it last looked.
struct ConvScreenNewChange {};
struct ConvScreenNewChangeSeen {
    Visitor visitor; // the conversation just opened
};
struct ConvScreenCloseList {
    QList<Visitor> visitors;
};
struct ConvScreenChangeStatus {};
struct ConvScreenLoadVisits {
    QString filter;
};
struct ConvScreenEnableCodeChanged {
    QString code; // a widget's "au" or "All"
};
struct ConvScreenNewChangeOnOp {};
struct ConvScreenLogout {};

using ConvScreenEvent = std::variant<ConvScreenLoadAll, ConvScreenNewChange, ConvScreenNewChangeSeen,
                                     ConvScreenCloseList, ConvScreenChangeStatus, ConvScreenLoadVisits,
                                     ConvScreenEnableCodeChanged, ConvScreenNewChangeOnOp, ConvScreenLogout>;

} // namespace nuvaro
