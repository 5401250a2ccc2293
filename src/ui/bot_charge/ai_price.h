#pragma once

#include "data/invoice.h"

namespace nuvaro {

// The price of `dollars` of AI credit at `unitPrice` (a tenth of the dollar price): a small order pays two
// dollars more, a larger one 12 %, a very large one 10 %, and a tenth more on top. The service expects the
// console to compute it.
qint64 aiPriceCalculatore(int dollars, qint64 unitPrice);

// How many questions and answers `dollars` of credit buys, about.
int aiEstimatedAnswers(int dollars);

// A new, unpaid order of AI credit; its account is filled in when it is sent.
Invoice newAiInvoice(int dollars, qint64 price, qint64 nowMs);

} // namespace nuvaro
