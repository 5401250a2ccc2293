#pragma once

#include <QString>
#include <QStringList>

#include <simdjson.h>

#include <optional>
#include <string>
#include <string_view>

namespace nuvaro {

// Reads JSON on the live stream's hot path with a reusable SIMD parser. Records are still read and written
// through the ordinary JSON layer; this only takes apart the envelopes around them, thousands of times a
// second. An element is valid until the reader parses again.
class FastJsonReader {
public:
    std::optional<simdjson::dom::element> parse(std::string_view utf8);

    // A member that holds a text; none when it is missing or of another kind.
    static std::optional<std::string_view> text(simdjson::dom::element object, std::string_view member);
    // A scalar member's text form (numbers in decimal); none when missing or not a scalar.
    static std::optional<std::string> scalarText(simdjson::dom::element object, std::string_view member);

    // An object as records read it: required and optional texts, failures as RecordError.
    class Object {
    public:
        explicit Object(simdjson::dom::element element);
        QString requireText(const char *member) const;
        std::optional<QString> optionalText(const char *member) const; // missing or null: none
    private:
        simdjson::dom::element m_element;
    };

    // A text taken from a record, shared with an equal one taken lately on this thread.
    static QString sharedText(std::string_view utf8);

    // A JSON text holding a list of texts; RecordError naming the member otherwise.
    QStringList textList(std::string_view utf8, const char *member);

private:
    simdjson::dom::parser m_parser;
    std::string m_padded; // the input with the padding the parser reads past its end
};

} // namespace nuvaro
