/*
 * Reads JSON through one reused simdjson parser and turns members into Qt texts. parse() yields a
 * root element; text() and scalarText() answer none for what they cannot read, while Object and
 * textList() throw RecordError naming the member. Elements and views point into the parser's own
 * storage, so they hold only until the reader's next parse. QString results pass through
 * sharedText() and outlive it.
 */
#include "data/fast_json_reader.h"

#include "data/json.h"
#include "data/recent_texts.h"

namespace nuvaro {

std::optional<simdjson::dom::element> FastJsonReader::parse(std::string_view utf8) {
    // simdjson reads some bytes past the end of its input. The spare capacity is reserved here
    // because the false passed below tells the parser not to make a padded copy itself.
    m_padded.reserve(utf8.size() + simdjson::SIMDJSON_PADDING);
    m_padded.assign(utf8.data(), utf8.size());
    simdjson::dom::element root;
    if (m_parser.parse(m_padded.data(), m_padded.size(), false).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    return root;
}

std::optional<std::string_view> FastJsonReader::text(simdjson::dom::element object, std::string_view member) {
    std::string_view value;
    // A missing member, one that is not a string and an element that is not an object all end as
    // none.
    if (object[member].get_string().get(value) != simdjson::SUCCESS) return std::nullopt;
    return value;
}

std::optional<std::string> FastJsonReader::scalarText(simdjson::dom::element object,
                                                      std::string_view member) {
    simdjson::dom::element value;
    if (object[member].get(value) != simdjson::SUCCESS) return std::nullopt;
    switch (value.type()) {
    case simdjson::dom::element_type::STRING:
        return std::string(value.get_string().value_unsafe());
    case simdjson::dom::element_type::INT64:
        return std::to_string(value.get_int64().value_unsafe());
    // Reached only by integers too large for a signed 64-bit value.
    case simdjson::dom::element_type::UINT64:
        return std::to_string(value.get_uint64().value_unsafe());
    case simdjson::dom::element_type::DOUBLE:
        // 17 significant digits identify any double exactly, at the price of 0.1 reading as
        // 0.10000000000000001.
        return QString::number(value.get_double().value_unsafe(), 'g', 17).toStdString();
    case simdjson::dom::element_type::BOOL:
        return value.get_bool().value_unsafe() ? "true" : "false";
    // Null, lists and objects have no scalar text.
    default:
        return std::nullopt;
    }
}

namespace {

QString fromView(std::string_view text) {
    return FastJsonReader::sharedText(text);
}

} // namespace

// Records on the stream repeat most of their members from one to the next: those texts are shared.
QString FastJsonReader::sharedText(std::string_view utf8) {
    // One store per thread, so sharing texts needs no lock.
    thread_local RecentTexts recent;
    return recent.text(utf8);
}

FastJsonReader::Object::Object(simdjson::dom::element element)
    : m_element(element) {
    if (!element.is_object()) throw RecordError(QStringLiteral("(record)"), QStringLiteral("not an object"));
}

namespace {

QString textOf(simdjson::dom::element value, const char *member) {
    std::string_view text;
    if (value.get_string().get(text) != simdjson::SUCCESS)
        throw RecordError(QString::fromUtf8(member), QStringLiteral("not a text"));
    return fromView(text);
}

// The list form every sender writes, ["a","b"] with nothing to unescape or check, read without a parse;
// none for anything else, which the parser then judges.
std::optional<QStringList> plainTextList(std::string_view utf8) {
    if (utf8.size() < 2 || utf8.front() != '[' || utf8.back() != ']') return std::nullopt;
    QStringList texts;
    std::size_t at = 1;
    // Index of the closing bracket. For ["a","b"] it is 8: the items are cut at 2 and 6, and the
    // loop ends with at on 8. For [] it never starts.
    const std::size_t end = utf8.size() - 1;
    while (at < end) {
        if (!texts.isEmpty() && utf8[at++] != ',') return std::nullopt;
        // After a comma this also refuses a list such as ["a",], where at has already reached the
        // bracket.
        if (at >= end || utf8[at] != '"') return std::nullopt;
        const std::size_t start = ++at;
        while (at < end && utf8[at] != '"') {
            const auto c = static_cast<unsigned char>(utf8[at]);
            // Escapes, control characters and anything beyond ASCII are left to the parser, which
            // unescapes and validates them.
            if (c < 0x20 || c > 0x7e || c == '\\') return std::nullopt;
            ++at;
        }
        if (at >= end) return std::nullopt;
        texts.append(fromView(utf8.substr(start, at - start)));
        ++at;
    }
    return texts;
}

} // namespace

QString FastJsonReader::Object::requireText(const char *member) const {
    simdjson::dom::element value;
    if (m_element[member].get(value) != simdjson::SUCCESS)
        throw RecordError(QString::fromUtf8(member), QStringLiteral("missing"));
    return textOf(value, member);
}

std::optional<QString> FastJsonReader::Object::optionalText(const char *member) const {
    simdjson::dom::element value;
    // Null counts as absent here, whereas requireText() refuses it as not a text; a value of
    // another type throws in both.
    if (m_element[member].get(value) != simdjson::SUCCESS || value.is_null()) return std::nullopt;
    return textOf(value, member);
}

QStringList FastJsonReader::textList(std::string_view utf8, const char *member) {
    if (auto plain = plainTextList(utf8)) return std::move(*plain);
    // Only this slower path uses the parser, and it ends the life of elements taken from this
    // reader before.
    const auto root = parse(utf8);
    simdjson::dom::array items;
    if (!root || root->get_array().get(items) != simdjson::SUCCESS)
        throw RecordError(QString::fromUtf8(member), QStringLiteral("not a list"));
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (simdjson::dom::element item : items) {
        std::string_view text;
        if (item.get_string().get(text) != simdjson::SUCCESS)
            throw RecordError(QString::fromUtf8(member), QStringLiteral("not a list of texts"));
        texts.append(fromView(text));
    }
    return texts;
}

} // namespace nuvaro
