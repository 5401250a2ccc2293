#pragma once

#include "data/m_dialog.h"

#include <variant>

namespace nuvaro {

struct DialogFlowLoadAll {
    QString widgetAu;
};
// Opens the editor on the node; nothing changes yet.
struct DialogEdit {
    MDialog node;
};
// A node without a code is new; one with a code replaces the title and answer of the node with it.
struct DialogEditSave {
    MDialog node;
};
struct DialogDelete {
    QString code;
};
struct DialogBackTo {
    MDialog node;
};
struct DialogBackToList {};

using DialogFlowEvent =
    std::variant<DialogFlowLoadAll, DialogEdit, DialogEditSave, DialogDelete, DialogBackTo, DialogBackToList>;

} // namespace nuvaro
