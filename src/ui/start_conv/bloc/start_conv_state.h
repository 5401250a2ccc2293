#pragma once

#include "data/m_field.h"

#include <QList>

#include <optional>
#include <variant>

namespace nuvaro {

struct StartConvInitial {};
// The pre-chat form as edited so far; nothing is stored until OK.
struct StartConvShowData {
    bool showMessage = false;
    QString message;
    QList<MField> fields;
    bool saving = false;
    bool storeFailed = false; // the last OK was not taken; the edits are kept for another try

    friend bool operator==(const StartConvShowData &, const StartConvShowData &) = default;
};
struct StartConvField {
    std::optional<MField> field; // none: a new field

    friend bool operator==(const StartConvField &, const StartConvField &) = default;
};
// The service took the form; the screen closes.
struct StartConvClosePage {};

using StartConvState = std::variant<StartConvInitial, StartConvShowData, StartConvField, StartConvClosePage>;

} // namespace nuvaro
