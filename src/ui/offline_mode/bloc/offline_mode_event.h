#pragma once

#include "data/m_field.h"
#include "data/m_widget.h"

#include <optional>
#include <variant>

namespace nuvaro {

struct OfflineModeGetData {
    MWidget widget;
};
struct OfflineModeBoolChanged {
    bool showWidget = false;
    bool showMessage = false;
};
struct OfflineModeMessageChanged {
    QString message;
};
// Opens the field editor; the switch and text go with it so that nothing typed is lost on the way.
struct OfflineModeGoFieldScreen {
    std::optional<MField> field; // none: a new field
    bool showMessage = false;
    QString message;
    qsizetype row = -1; // the field's place in the list: equal fields are told apart by it
};
struct OfflineModeFieldSave {
    MField field;
    QString mode; // "new", "edit" or "delete"
};
struct OfflineModeFieldCanceled {};
struct OfflineModeSubmitData {};

using OfflineModeScreenEvent =
    std::variant<OfflineModeGetData, OfflineModeBoolChanged, OfflineModeMessageChanged,
                 OfflineModeGoFieldScreen, OfflineModeFieldSave, OfflineModeFieldCanceled,
                 OfflineModeSubmitData>;

} // namespace nuvaro
