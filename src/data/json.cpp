/*
 * Gives the records one way to read and write JSON members, with RecordError reporting what cannot
 * be read. requireText, requireArray, requireObject and requireInteger go through requireMember,
 * which rejects an absent or null member before the type is checked. Functions that return a const
 * Json reference point into the object passed in, so that object must outlive the result.
 */
#include "data/json.h"

#include "core/integer_text.h"

namespace nuvaro {

RecordError::RecordError(const QString &member, const QString &problem)
    : std::runtime_error((member + QStringLiteral(": ") + problem).toStdString())
    , m_member(member) {}

namespace json {

Json parse(const QString &text) {
    return parseUtf8(text.toStdString());
}

Json parseUtf8(std::string_view text) {
    // The last argument turns exceptions off, so bad input comes back as a discarded value and
    // becomes a RecordError instead of an nlohmann exception.
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) throw RecordError(QStringLiteral("(text)"), QStringLiteral("not JSON"));
    return value;
}

std::optional<Json> tryParse(const QString &text) {
    Json value = Json::parse(text.toStdString(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

QString dump(const Json &value) {
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw.
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString text(const Json &value) {
    if (!value.is_string()) throw RecordError(QStringLiteral("(value)"), QStringLiteral("not a text"));
    return QString::fromStdString(value.get_ref<const std::string &>());
}

// Null counts as absent here and in requireMember, so optional and required members agree on what
// missing means.
bool has(const Json &object, const char *member) {
    if (!object.is_object()) return false;
    const auto found = object.find(member);
    return found != object.end() && !found->is_null();
}

const Json &requireMember(const Json &object, const char *member) {
    if (!object.is_object())
        throw RecordError(QString::fromUtf8(member), QStringLiteral("record is not an object"));
    const auto found = object.find(member);
    if (found == object.end() || found->is_null())
        throw RecordError(QString::fromUtf8(member), QStringLiteral("missing"));
    return *found;
}

QString requireText(const Json &object, const char *member) {
    const Json &value = requireMember(object, member);
    if (!value.is_string()) throw RecordError(QString::fromUtf8(member), QStringLiteral("not a text"));
    return QString::fromStdString(value.get_ref<const std::string &>());
}

std::optional<QString> optionalText(const Json &object, const char *member) {
    // Only absence or null gives none; a member of another type, such as the number 5, still
    // throws through requireText.
    if (!has(object, member)) return std::nullopt;
    return requireText(object, member);
}

const Json &requireArray(const Json &object, const char *member) {
    const Json &value = requireMember(object, member);
    if (!value.is_array()) throw RecordError(QString::fromUtf8(member), QStringLiteral("not a list"));
    return value;
}

const Json &requireObject(const Json &object, const char *member) {
    const Json &value = requireMember(object, member);
    if (!value.is_object()) throw RecordError(QString::fromUtf8(member), QStringLiteral("not an object"));
    return value;
}

// member only names the list in the error; one item that is not a text rejects the whole list.
QStringList textList(const Json &array, const char *member) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(array.size()));
    for (const Json &item : array) {
        if (!item.is_string())
            throw RecordError(QString::fromUtf8(member), QStringLiteral("holds an item that is not a text"));
        texts.append(QString::fromStdString(item.get_ref<const std::string &>()));
    }
    return texts;
}

QStringList requireTextList(const Json &object, const char *member) {
    return textList(requireArray(object, member), member);
}

bool flag(const Json &object, const char *member) {
    // Nothing here throws: a missing member or a JSON true gives false, so a caller that needs the
    // member present must check that itself, as Invoice does.
    if (!object.is_object()) return false;
    const auto found = object.find(member);
    return found != object.end() && found->is_string() && found->get_ref<const std::string &>() == "true";
}

QString flagText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

qint64 requireInteger(const Json &object, const char *member) {
    const Json &value = requireMember(object, member);
    // A number with a fraction part, even 5.0, is not an integer to the library and ends in the
    // throw, while the text "5" goes to parseInteger.
    if (value.is_number_integer()) return value.get<qint64>();
    if (value.is_string()) {
        if (const auto parsed = parseInteger(QString::fromStdString(value.get_ref<const std::string &>())))
            return *parsed;
    }
    throw RecordError(QString::fromUtf8(member), QStringLiteral("not an integer"));
}

Json textArray(const QStringList &texts) {
    Json array = Json::array();
    for (const QString &text : texts)
        array.push_back(text);
    return array;
}

} // namespace json
} // namespace nuvaro
