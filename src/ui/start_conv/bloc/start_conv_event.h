#pragma once

#include "data/m_field.h"
#include "data/m_widget.h"

#include <optional>
#include <variant>

namespace nuvaro {

struct StartConvGetData {
    MWidget widget;
};
struct StartConvBoolChanged {
    bool showMessage = false;
};
struct StartConvMessageChanged {
    QString message;
};
// Opens the field editor; the switch and text go with it so that nothing typed is lost on the way.
struct StartConvGoFieldScreen {
    std::optional<MField> field; // none: a new field
    bool showMessage = false;
    QString message;
    qsizetype row = -1; // the field's place in the list: equal fields are told apart by it
};
struct StartConvFieldSave {
    MField field;
    QString mode; // "new", "edit" or "delete"
};
struct StartConvFieldCanceled {};
struct StartConvSubmitData {};

using StartConvEvent =
    std::variant<StartConvGetData, StartConvBoolChanged, StartConvMessageChanged, StartConvGoFieldScreen,
                 StartConvFieldSave, StartConvFieldCanceled, StartConvSubmitData>;

} // namespace nuvaro
