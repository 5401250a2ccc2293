/*
 * Offers, reads and writes display conditions. catalogueOf turns the fixed table into records in
 * the wanted language, and fromCatalogue builds that list and searches it by code. Stored records
 * pass through fromJson and toJson, which do not compare the code with the table.
 */
#include "data/condition.h"

namespace nuvaro {
namespace {

// The order of the rows is the order of the catalogue, as catalogueOf keeps it.
constexpr CatalogueEntry kConditions[] = {
    {"addressEq", true, "آدرس صفحه برابر بود با", "If the page address was equal to"},
    {"addressCon", true, "آدرس صفحه شامل", "If the page address contains"},
    {"opOnline", false, "اپراتوری آنلاین بود", "The operator was online"},
    {"opOff", false, "اپراتور ها آفلاین بودند", "The operator was offline"},
    {"haveConv", false, "کاربر گفتگویی ای داشت", "The user have conversation"},
    {"noConv", false, "کاربر گفتگویی نداشت", "The user dont have conversation"},
};

} // namespace

Condition Condition::fromJson(const Json &object) {
    // Filled by position, so this order must follow the fields of the struct: code, text, flag,
    // value.
    return {json::requireText(object, "c"), json::requireText(object, "t"), json::flag(object, "hv"),
            json::requireText(object, "v")};
}

Json Condition::toJson() const {
    Json object = Json::object();
    object["c"] = c;
    object["t"] = t;
    object["hv"] = json::flagText(hv);
    object["v"] = v;
    return object;
}

QList<Condition> Condition::catalogue(bool persian) {
    return catalogueOf(kConditions, persian);
}

std::optional<Condition> Condition::fromCatalogue(const QString &code, bool persian) {
    return catalogueEntry(catalogue(persian), code);
}

QList<Condition> Condition::listFromJson(const Json &array) {
    if (!array.is_array()) throw RecordError(QStringLiteral("c"), QStringLiteral("not a list"));
    QList<Condition> conditions;
    for (const Json &item : array) {
        // Null items are skipped, so a list of one null and one condition gives one record and is
        // written back shorter. An item that fromJson refuses fails the whole list.
        if (!item.is_null()) conditions.append(fromJson(item));
    }
    return conditions;
}

Json Condition::listToJson(const QList<Condition> &conditions) {
    Json array = Json::array();
    for (const Condition &condition : conditions)
        array.push_back(condition.toJson());
    return array;
}

QList<Condition> catalogueOf(std::span<const CatalogueEntry> entries, bool persian) {
    QList<Condition> made;
    // The codes are plain ASCII, while the Persian texts have to be decoded as UTF-8.
    for (const CatalogueEntry &entry : entries)
        made.append({QString::fromLatin1(entry.code),
                     QString::fromUtf8(persian ? entry.persian : entry.english), entry.hv, QString()});
    return made;
}

std::optional<Condition> catalogueEntry(const QList<Condition> &catalogue, const QString &code) {
    for (const Condition &entry : catalogue) {
        // The match is exact, including case: "opoff" does not find "opOff".
        if (entry.c == code) return entry;
    }
    return std::nullopt;
}

} // namespace nuvaro
