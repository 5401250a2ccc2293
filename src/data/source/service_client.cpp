/*
 * Builds request paths and parameter objects and checks the envelope of decoded answers.
 */
#include "data/source/service_client.h"

#include <QUrl>

namespace nuvaro {

QString percentEncode(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text, "@")); }

QString joinQuery(const QString &path, const QueryPairs &query) {
    QString joined = path;
    for (qsizetype i = 0; i < query.size(); ++i) {
        // The path must not carry a query yet. "/p" with a=1 and b="x y" becomes "/p?a=1&b=x%20y";
        // without pairs it stays "/p".
        joined += i == 0 ? u'?' : u'&';
        joined += percentEncode(query[i].first) + u'=' + percentEncode(query[i].second);
    }
    return joined;
}

Json makeParameters(std::initializer_list<std::pair<const char *, Json>> members) {
    Json object = Json::object();
    for (const auto &[name, value] : members)
        object[name] = value;
    return object;
}

bool isOk(const Json &answer) {
    if (!answer.is_object())
        return false;
    const auto status = answer.find("status_message");
    // The comparison is exact: a missing status, a non-string one or "ok" counts as not OK,
    // without an exception.
    return status != answer.end() && status->is_string() && status->get_ref<const std::string &>() == "Ok";
}

const Json &answerData(const Json &answer) { return json::requireMember(answer, "data"); }

} // namespace nuvaro
