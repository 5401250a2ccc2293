#pragma once

#include "data/json.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

namespace nuvaro {

using QueryPairs = QList<std::pair<QString, QString>>;
using FormFields = QList<std::pair<QString, QString>>;

// Every way the console talks to the web service. Answers come back decoded (an object for JSON answers,
// a text otherwise); transport failures and HTTP statuses outside 2xx raise TransportError.
class ServiceClient {
public:
    virtual ~ServiceClient() = default;

    // The enveloped parameter form: "p" is the parameters object, members in order.
    virtual QCoro::Task<Json> postServer(QString path, Json parameters) = 0;
    // The enveloped query form: the pairs travel percent-encoded inside "f".
    virtual QCoro::Task<Json> getServer(QString path, QueryPairs query) = 0;
    virtual QCoro::Task<Json> plainGet(QString path) = 0;
    virtual QCoro::Task<Json> postJson(QString path, Json body) = 0;
    // multipart/form-data: text fields in order, then the file as the part "file".
    virtual QCoro::Task<Json> upload(QString path, FormFields fields, std::optional<QByteArray> file) = 0;
    // A stored JSON file read with a plain GET (query form when enveloped): none for an empty body, else the
    // parsed body. A body that is not JSON raises RecordError; transport failures raise as above.
    virtual QCoro::Task<std::optional<Json>> readJsonFile(QString path, QueryPairs query, bool enveloped) = 0;
};

// Percent-encodes everything but ASCII letters, digits and ". - _ ~ @", so a value can never change the
// shape of a query or a path.
QString percentEncode(const QString &text);
QString joinQuery(const QString &path, const QueryPairs &query);

// The parameters object of the parameter form, members in the order given.
Json makeParameters(std::initializer_list<std::pair<const char *, Json>> members);

bool isOk(const Json &answer);
// The answer's "data"; throws RecordError when it is absent.
const Json &answerData(const Json &answer);

} // namespace nuvaro
