#pragma once

#include "data/invoice.h"

namespace nuvaro {

// What a plan costs, in tomans, for its conversations, archive months and upload megabytes.
struct PlanPrice {
    qint64 base = 0;
    int discount = 0;        // percent, from the base
    qint64 undiscounted = 0; // base and brand removal
    qint64 toPay = 0;

    friend bool operator==(const PlanPrice &, const PlanPrice &) = default;
};

PlanPrice planPrice(int conversations, int archiveMonths, int uploadMegabytes, bool noBrand);
// The discount percent a base price earns.
int planDiscount(qint64 base);
// A new unpaid plan invoice; the account is set by whoever sends it.
Invoice newPlanInvoice(int conversations, int archiveMonths, int uploadMegabytes, bool noBrand, qint64 price,
                       qint64 nowMs);

} // namespace nuvaro
