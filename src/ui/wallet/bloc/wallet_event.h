/*
 * The two requests the wallet takes: read everything, or send a composed plan invoice.
 */
#pragma once

#include "data/invoice.h"

#include <variant>

namespace nuvaro {

struct WalletEventLoadAll {};
struct WalletEventAddInvoice {
    Invoice invoice;
};

using WalletEvent = std::variant<WalletEventLoadAll, WalletEventAddInvoice>;

} // namespace nuvaro
