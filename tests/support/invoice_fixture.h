#pragma once

#include "data/invoice.h"
#include "data/json.h"

#include <QList>

namespace nuvaro::test {

inline Invoice invoice(const char *code, const char *status = "wait", qint64 price = 12100) {
    Invoice made;
    made.code = QString::fromLatin1(code);
    made.account = QStringLiteral("w1");
    made.conversations = 10;
    made.price = price;
    made.status = QString::fromLatin1(status);
    return made;
}

// The invoice list as the service answers it: each item's "data" is a JSON text.
inline Json invoiceList(const QList<Invoice> &invoices) {
    Json list = Json::array();
    for (const Invoice &each : invoices) {
        Json item = Json::object();
        item["code"] = each.code;
        item["account"] = each.account;
        item["data"] = json::dump(each.dataJson());
        list.push_back(item);
    }
    return list;
}

} // namespace nuvaro::test
