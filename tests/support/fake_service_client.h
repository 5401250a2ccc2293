#pragma once

#include "data/source/service_client.h"
#include "data/source/transport_error.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace nuvaro::test {

// Records every request and answers from a table of canned answers keyed by path; a path with no answer
// gets a failure status, and a path marked unreachable raises TransportError.
class FakeServiceClient : public ServiceClient {
public:
    struct Request {
        QString form; // "P", "Q", "G", "J", "M" or "F" (a stored file)
        QString path;
        Json parameters;
        QueryPairs query;
        FormFields fields;
        std::optional<QByteArray> file;
        // True for forms P and Q, false for G, J and M; for F it is whatever the caller passed.
        bool enveloped = true;

        QStringList keys() const {
            QStringList names;
            // Limited to the forms with a JSON body: a Q request holds an empty JSON string as its
            // parameters, and iterating over that would add an empty name.
            if (form == QStringLiteral("P") || form == QStringLiteral("J")) {
                for (const auto &item : parameters.items())
                    names.append(QString::fromStdString(item.key()));
            }
            for (const auto &pair : query)
                names.append(pair.first);
            for (const auto &field : fields)
                names.append(field.first);
            return names;
        }
        // The query wins over the form fields, and both win over the JSON parameters. Strings come
        // back without quotes, other values as JSON text, so 5 gives "5". An absent key gives a
        // null string.
        QString value(const QString &key) const {
            for (const auto &pair : query + fields) {
                if (pair.first == key) return pair.second;
            }
            const auto found = parameters.find(key.toStdString());
            if (found == parameters.end()) return {};
            return found->is_string() ? json::text(*found) : json::dump(*found);
        }
    };

    QList<Request> requests;
    QHash<QString, Json> answers;
    QHash<QString, std::optional<Json>> files;
    QSet<QString> unreachable;
    // Consulted before the table: answers that depend on the request's values (none falls through).
    std::function<std::optional<Json>(const Request &)> responder;

    // Replaces an earlier answer for the same path, so a test can change the reply between two
    // calls.
    void answerOk(const QString &path, const Json &data) {
        Json answer = Json::object();
        answer["status_message"] = "Ok";
        answer["data"] = data;
        answers.insert(path, answer);
    }
    void answerStatus(const QString &path, const QString &status) {
        Json answer = Json::object();
        answer["status_message"] = status;
        answers.insert(path, answer);
    }
    // Needs at least one recorded request. Don't hold the reference across another call, since
    // appending may move the list's elements.
    const Request &last() const { return requests.last(); }

    QCoro::Task<Json> postServer(QString path, Json parameters) override {
        Request request{QStringLiteral("P"), path, std::move(parameters), {}, {}, {}, true};
        co_return respond(std::move(request));
    }
    QCoro::Task<Json> getServer(QString path, QueryPairs query) override {
        Request request{QStringLiteral("Q"), path, Json(""), std::move(query), {}, {}, true};
        co_return respond(std::move(request));
    }
    QCoro::Task<Json> plainGet(QString path) override {
        Request request{QStringLiteral("G"), path, Json(), {}, {}, {}, false};
        co_return respond(std::move(request));
    }
    QCoro::Task<Json> postJson(QString path, Json body) override {
        Request request{QStringLiteral("J"), path, std::move(body), {}, {}, {}, false};
        co_return respond(std::move(request));
    }
    QCoro::Task<Json> upload(QString path, FormFields fields, std::optional<QByteArray> file) override {
        Request request{QStringLiteral("M"), path, Json(), {}, std::move(fields), std::move(file), false};
        co_return respond(std::move(request));
    }
    QCoro::Task<std::optional<Json>> readJsonFile(QString path, QueryPairs query, bool enveloped) override {
        requests.append({QStringLiteral("F"), path, Json(), std::move(query), {}, {}, enveloped});
        if (unreachable.contains(path)) throw TransportError(path + QStringLiteral(": unreachable"));
        co_return files.value(path, std::optional<Json>());
    }

private:
    Json respond(Request request) {
        const QString path = request.path;
        // Recorded before anything can throw, so a test can also count the attempts that failed.
        // The path is copied first because the request is moved from here.
        requests.append(std::move(request));
        if (unreachable.contains(path)) throw TransportError(path + QStringLiteral(": unreachable"));
        if (responder) {
            // An empty optional from the responder passes the request on to the table.
            if (auto answer = responder(requests.last())) return *answer;
        }
        if (const auto found = answers.constFind(path); found != answers.constEnd()) return *found;
        return Json::parse(R"({"status_message":"Fail"})");
    }
};

} // namespace nuvaro::test
