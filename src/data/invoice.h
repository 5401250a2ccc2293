#pragma once

#include "data/json.h"

#include <optional>

namespace nuvaro {

// A plan bought, or about to be bought, by the account.
struct Invoice {
    QString code;
    QString account;
    double conversations = 0;
    qint64 operators = 0;
    qint64 archive = 0;
    qint64 upload = 0; // megabytes per file
    qint64 modifyDate = 0;
    qint64 buyDate = 0;
    qint64 expDate = 0;
    qint64 price = 0; // tomans
    QString status;   // "wait" or "purchased"
    bool noBrand = false;

    // Accepts a list item (an object whose "data" is a JSON text) or a whole invoice given as a JSON
    // text whose "data" is an object. Any other shape is none; a missing member throws RecordError.
    static std::optional<Invoice> createInvoiceFromData(const Json &value);

    Json dataJson() const;
    Json toJson() const;

    friend bool operator==(const Invoice &, const Invoice &) = default;
};

// Writes a real number the way the service stores them: integral values keep one decimal ("400.0").
QString realNumberText(double value);

} // namespace nuvaro
