#pragma once

#include "data/json.h"
#include "data/m_widget.h"
#include "data/visitor.h"

#include <QString>

#include <optional>

namespace nuvaro {

// The mail that tells a visitor who left the page about an answer: only when the widget sends such mail,
// the visitor gave an address, and the visitor has been quiet for more than 40 seconds. Null otherwise.
Json getMailDataFromWidgetAndVisitor(const std::optional<MWidget> &widget, const Visitor &visitor,
                                     qint64 nowMs);

// The extension an upload is stored under, taken from the name the user's file had: "." and at most ten
// ASCII letters and digits, lower-cased. Anything else uploads with no extension, so that a file name
// never decides more than a short, harmless suffix of the stored name.
QString uploadExtension(const QString &fileName);

} // namespace nuvaro
