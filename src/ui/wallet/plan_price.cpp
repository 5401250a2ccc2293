/*
 * Prices a plan and builds its invoice, with no state between calls. planPrice works out the base,
 * takes the discount percent for it from planDiscount, adds brand removal and then applies the
 * percent to the sum. newPlanInvoice takes the price as given and does not check it against the
 * plan.
 */
#include "ui/wallet/plan_price.h"

#include "core/random_code.h"

#include <array>
#include <utility>

namespace nuvaro {

int planDiscount(qint64 base) {
    // Lower edges of the bands, highest first. The top band earns less than the one under it; the service
    // prices it so.
    static constexpr std::array<std::pair<qint64, int>, 9> kBands{{{1'300'000, 70},
                                                                   {1'000'000, 80},
                                                                   {900'000, 70},
                                                                   {700'000, 60},
                                                                   {500'000, 50},
                                                                   {300'000, 35},
                                                                   {200'000, 20},
                                                                   {100'000, 10},
                                                                   {50'000, 5}}};
    // The first edge reached wins, so the bands must stay in falling order: 1,300,000 gives 70,
    // 1,299,999 gives 80 and 49,999 gives 0.
    for (const auto &[from, percent] : kBands) {
        if (base >= from) return percent;
    }
    return 0;
}

PlanPrice planPrice(int conversations, int archiveMonths, int uploadMegabytes, bool noBrand) {
    const double c = conversations;
    PlanPrice price;
    // The first month and the first 4 megabytes are included. For 1,000 conversations, 3 months
    // and 10 megabytes: 40,000 + 2 × 200 × 3 + 6 × 500 = 44,200.
    price.base = qint64(c * 40 + (archiveMonths - 1) * (c * 0.2) * 3 + (uploadMegabytes - 4) * 500.0);
    price.discount = planDiscount(price.base);
    qint64 extra = 0;
    // A flat 60,000 below a base of 100,000, else 40 percent of the base.
    if (noBrand) extra = price.base < 100'000 ? 60'000 : qint64(price.base * 0.4);
    price.undiscounted = price.base + extra;
    // Multiplied before dividing, as whole-number division drops the fraction. A base of 200,000
    // with brand removal is 280,000; its 20 percent, earned by the base alone, leaves 224,000.
    price.toPay = price.undiscounted * (100 - price.discount) / 100;
    return price;
}

Invoice newPlanInvoice(int conversations, int archiveMonths, int uploadMegabytes, bool noBrand, qint64 price,
                       qint64 nowMs) {
    Invoice invoice;
    invoice.code = generateNumericCode(10);
    // A fresh random code is drawn on each call, so two invoices for the same plan differ.
    invoice.account = QStringLiteral("account");
    invoice.conversations = conversations;
    invoice.operators = 1;
    invoice.archive = archiveMonths;
    invoice.upload = uploadMegabytes;
    invoice.modifyDate = nowMs;
    invoice.price = price;
    invoice.status = QStringLiteral("wait");
    invoice.noBrand = noBrand;
    return invoice;
}

} // namespace nuvaro
