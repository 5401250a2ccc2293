#pragma once

#include "data/invoice.h"

#include <QList>

#include <variant>

namespace nuvaro {

struct WalletInitial {};
struct WalletLoaded {
    Invoice remaining;       // the account's current plan
    QList<Invoice> invoices; // newest first, none at price 0
    bool adding = false;
    bool addFailed = false; // the last plan invoice was not taken

    friend bool operator==(const WalletLoaded &, const WalletLoaded &) = default;
};
// Nothing to show: the operator or the lists could not be read (`noPlan` false), or the account still has
// no plan after the free one was asked for. The screen offers to read again.
struct WalletLoadFailed {
    bool noPlan = false;

    friend bool operator==(const WalletLoadFailed &, const WalletLoadFailed &) = default;
};

using WalletState = std::variant<WalletInitial, WalletLoaded, WalletLoadFailed>;

} // namespace nuvaro
