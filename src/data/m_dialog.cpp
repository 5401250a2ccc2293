/*
 * Converts the nodes of a dialog flow between JSON and MDialog. The flow stays a flat list in both
 * forms, and df is read as a text without being checked against the codes of other nodes.
 * listToJson writes each node it is given, so the caller must leave root() out.
 */
#include "data/m_dialog.h"

namespace nuvaro {

MDialog MDialog::fromJson(const Json &object) {
    MDialog node;
    node.c = json::requireText(object, "c");
    node.t = json::optionalText(object, "t").value_or(QString());
    for (const Json &phrases : json::requireArray(object, "w")) {
        if (!phrases.is_array())
            throw RecordError(QStringLiteral("w"), QStringLiteral("holds an item that is not a list"));
        node.w.append(json::textList(phrases, "w"));
    }
    node.r = json::optionalText(object, "r").value_or(QString());
    // The stored marker becomes a real line break, so "a--fasele--b" turns into two lines; toJson
    // writes r with the real breaks.
    node.r.replace(kStoredLineBreak, QStringLiteral("\n"));
    node.a = json::optionalText(object, "a").value_or(QString());
    node.df = json::requireText(object, "df");
    return node;
}

MDialog MDialog::root() {
    MDialog node;
    node.c = QStringLiteral("main");
    node.t = QStringLiteral("title");
    node.w = {QStringList{QStringLiteral("بخش اصلی")}};
    return node;
}

Json MDialog::toJson() const {
    Json object = Json::object();
    object["c"] = c;
    // An empty t falls back to the first phrase list, so ["hello", "there"] is written as "hello
    // there"; with no lists it stays empty.
    object["t"] = t.isEmpty() && !w.isEmpty() ? w.first().join(u' ') : t;
    Json phrases = Json::array();
    for (const QStringList &list : w)
        phrases.push_back(json::textArray(list));
    object["w"] = std::move(phrases);
    object["r"] = r;
    object["a"] = a;
    object["df"] = df;
    return object;
}

QList<MDialog> MDialog::listFromJson(const Json &array) {
    if (!array.is_array()) throw RecordError(QStringLiteral("(dialog flow)"), QStringLiteral("not a list"));
    QList<MDialog> nodes;
    for (const Json &item : array)
        nodes.append(fromJson(item));
    return nodes;
}

Json MDialog::listToJson(const QList<MDialog> &nodes) {
    Json array = Json::array();
    for (const MDialog &node : nodes)
        array.push_back(node.toJson());
    return array;
}

} // namespace nuvaro
