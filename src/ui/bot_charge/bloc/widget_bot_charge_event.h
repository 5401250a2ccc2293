/*
 * Requests to the AI credit bloc: read everything anew, or send one order.
 */
#pragma once

#include "data/invoice.h"

#include <variant>

namespace nuvaro {

struct WidgetBotChargeLoadAll {};
struct WidgetBotChargeAddInvoice {
    Invoice invoice;
};

using WidgetBotChargeEvent = std::variant<WidgetBotChargeLoadAll, WidgetBotChargeAddInvoice>;

} // namespace nuvaro
