/*
 * Computes what AI credit costs and roughly buys, and builds the order for it.
 */
#include "ui/bot_charge/ai_price.h"

#include "core/random_code.h"

#include <cmath>

namespace nuvaro {

// At a unit price of 1000, 10 dollars count as 12 and cost 12000 + 1200 = 13200; 100 count as 112
// and cost 123200. Fractions are dropped.
qint64 aiPriceCalculatore(int dollars, qint64 unitPrice) {
    double value = dollars;
    if (dollars < 20)
        value += 2;
    else if (dollars <= 1500)
        value += value * 0.12;
    else
        value += value * 0.1;
    const double unit = double(unitPrice);
    return qint64(std::trunc(value * unit + value * unit * 0.1));
}

// Each answer costs about 0.006 dollars; counted in thousandths so that 6 dollars make exactly 1000.
int aiEstimatedAnswers(int dollars) {
    return int(qint64(dollars) * 1000 / 6);
}

// The "-aibot" ending is what the charge screen's bloc later recognises AI invoices by.
Invoice newAiInvoice(int dollars, qint64 price, qint64 nowMs) {
    Invoice invoice;
    invoice.code = generateNumericCode(10) + QStringLiteral("-aibot");
    invoice.account = QStringLiteral("account-ai");
    invoice.conversations = dollars;
    invoice.modifyDate = nowMs;
    invoice.price = price;
    invoice.status = QStringLiteral("wait");
    return invoice;
}

} // namespace nuvaro
