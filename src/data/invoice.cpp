/*
 * Builds an Invoice from either of two JSON shapes and writes it back with its numbers and flag as
 * texts. createInvoiceFromData settles the shape, then fromParts reads code and account from the
 * outer object and the rest from the inner data. An unaccepted outer shape yields none, while
 * faulty contents throw RecordError.
 */
#include "data/invoice.h"

#include <QLocale>

#include <cmath>

namespace nuvaro {
namespace {

// Takes a JSON number or a decimal text, so 400, "400.0" and " 400 " all give 400; a text that
// does not parse as a whole, such as "400x", throws.
double requireReal(const Json &object, const char *member) {
    const Json &value = json::requireMember(object, member);
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        bool ok = false;
        const double parsed =
            QString::fromStdString(value.get_ref<const std::string &>()).trimmed().toDouble(&ok);
        if (ok) return parsed;
    }
    throw RecordError(QString::fromUtf8(member), QStringLiteral("not a number"));
}

Invoice fromParts(const Json &outer, const Json &data) {
    if (!data.is_object()) throw RecordError(QStringLiteral("data"), QStringLiteral("not an object"));
    Invoice invoice;
    invoice.code = json::requireText(outer, "code");
    invoice.account = json::requireText(outer, "account");
    invoice.conversations = requireReal(data, "conversations");
    invoice.operators = json::requireInteger(data, "operators");
    invoice.archive = json::requireInteger(data, "archive");
    invoice.upload = json::requireInteger(data, "upload");
    invoice.modifyDate = json::requireInteger(data, "modifyDate");
    invoice.buyDate = json::requireInteger(data, "buyDate");
    invoice.expDate = json::requireInteger(data, "expDate");
    invoice.price = json::requireInteger(data, "price");
    invoice.status = json::requireText(data, "status");
    // flag reads a missing member as false, so presence is enforced separately first.
    json::requireMember(data, "noBrand");
    invoice.noBrand = json::flag(data, "noBrand");
    return invoice;
}

} // namespace

std::optional<Invoice> Invoice::createInvoiceFromData(const Json &value) {
    if (value.is_object()) {
        const auto data = value.find("data");
        if (data == value.end() || !data->is_string()) return std::nullopt;
        // A data text that is not JSON throws here, and fromParts throws when it parses to
        // something other than an object.
        return fromParts(value, json::parse(json::text(*data)));
    }
    if (value.is_string()) {
        const auto whole = json::tryParse(json::text(value));
        if (!whole || !whole->is_object()) return std::nullopt;
        const auto data = whole->find("data");
        if (data == whole->end() || !data->is_object()) return std::nullopt;
        return fromParts(*whole, *data);
    }
    return std::nullopt;
}

Json Invoice::dataJson() const {
    Json data = Json::object();
    data["conversations"] = realNumberText(conversations);
    data["operators"] = QString::number(operators);
    data["archive"] = QString::number(archive);
    data["upload"] = QString::number(upload);
    data["modifyDate"] = QString::number(modifyDate);
    data["buyDate"] = QString::number(buyDate);
    data["expDate"] = QString::number(expDate);
    data["price"] = QString::number(price);
    data["status"] = status;
    data["noBrand"] = json::flagText(noBrand);
    return data;
}

// "data" goes out as an object, so the result dumped to a text is a form createInvoiceFromData
// accepts; passed to it as an object, it would give none.
Json Invoice::toJson() const {
    Json object = Json::object();
    object["code"] = code;
    object["account"] = account;
    object["data"] = dataJson();
    return object;
}

QString realNumberText(double value) {
    // 400 gives "400.0" and 2.5 gives "2.5"; from 1e21 upward the shortest form that reads back to
    // the same double is used, as in "1e+21".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e21)
        return QString::number(value, 'f', 0) + QStringLiteral(".0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace nuvaro
