#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace nlohmann {

// Lets records put QString values straight into JSON, always as UTF-8.
template <>
struct adl_serializer<QString> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType &j, const QString &text) {
        j = text.toStdString();
    }
    template <typename BasicJsonType>
    static void from_json(const BasicJsonType &j, QString &text) {
        text = QString::fromStdString(j.template get<std::string>());
    }
};

} // namespace nlohmann

namespace nuvaro {

// Member order is part of the wire format, so every JSON value the console writes is ordered.
using Json = nlohmann::ordered_json;

// A record could not be read: a required member is missing or has the wrong type.
class RecordError : public std::runtime_error {
public:
    RecordError(const QString &member, const QString &problem);
    const QString &member() const { return m_member; }

private:
    QString m_member;
};

namespace json {

Json parse(const QString &text);       // throws RecordError on text that is not JSON
Json parseUtf8(std::string_view text); // the same, straight from UTF-8 bytes
std::optional<Json> tryParse(const QString &text);
QString dump(const Json &value); // compact, UTF-8 left unescaped
QString text(const Json &value); // a JSON text's value; throws when it is not a text

bool has(const Json &object, const char *member); // present and not null

QString requireText(const Json &object, const char *member);
std::optional<QString> optionalText(const Json &object, const char *member);
const Json &requireMember(const Json &object, const char *member);
const Json &requireArray(const Json &object, const char *member);
const Json &requireObject(const Json &object, const char *member);
QStringList requireTextList(const Json &object, const char *member);
QStringList textList(const Json &array, const char *member);

// Flags travel as texts: only the text "true" is true, whatever else the member holds.
bool flag(const Json &object, const char *member);
QString flagText(bool value);

// A member that holds an integer as a decimal (or "0x" hexadecimal) text, or as a JSON integer.
qint64 requireInteger(const Json &object, const char *member);

Json textArray(const QStringList &texts);

} // namespace json
} // namespace nuvaro
