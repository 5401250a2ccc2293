#pragma once

#include "data/m_field.h"

#include <QList>

#include <optional>
#include <variant>

namespace nuvaro {

struct OfflineModeScreenInitial {};
// The form as edited so far; nothing is stored until OK.
struct OfflineModeShowData {
    bool showWidget = false;
    bool showMessage = false;
    QString message;
    QList<MField> fields;
    bool saving = false;
    bool storeFailed = false; // the last OK was not taken; the edits are kept for another try

    friend bool operator==(const OfflineModeShowData &, const OfflineModeShowData &) = default;
};
struct OfflineModeField {
    std::optional<MField> field; // none: a new field

    friend bool operator==(const OfflineModeField &, const OfflineModeField &) = default;
};
// The service took the form; the screen closes.
struct OfflineModeClosePage {};

using OfflineModeScreenState =
    std::variant<OfflineModeScreenInitial, OfflineModeShowData, OfflineModeField, OfflineModeClosePage>;

} // namespace nuvaro
