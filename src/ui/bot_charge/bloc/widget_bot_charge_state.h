#pragma once

#include "data/invoice.h"

#include <QList>
#include <QString>

#include <variant>

namespace nuvaro {

struct WidgetBotChargeInitial {};
struct WidgetBotChargeLoaded {
    QString remaining;       // dollars as they are read: "12", "12.5"
    QList<Invoice> invoices; // the widget's AI invoices, newest first
    qint64 dollarPrice = 0;  // 0 when it could not be read
    bool adding = false;
    bool addFailed = false; // the last order was not taken

    friend bool operator==(const WidgetBotChargeLoaded &, const WidgetBotChargeLoaded &) = default;
};
// The invoices or the remaining credit could not be read; the screen offers to try again.
struct WidgetBotChargeLoadFailed {};

using WidgetBotChargeState =
    std::variant<WidgetBotChargeInitial, WidgetBotChargeLoaded, WidgetBotChargeLoadFailed>;

} // namespace nuvaro
