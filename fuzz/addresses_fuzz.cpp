// The builders that put outside texts into addresses, queries and the install script. Whatever the
// texts, each must come back out unchanged where it was put, and never change the shape around it.
#include "core/install_code.h"
#include "core/service_address.h"
#include "data/json.h"
#include "data/source/service_client.h"
#include "fuzz_input.h"

#include <QUrlQuery>

using namespace nuvaro;

namespace {

const QUrl kBase(QStringLiteral("https://service.example/"));

// Decoded by hand: Qt's own decoding turns noncharacters such as U+FFFF into U+FFFD, which would blame the
// builder for the reader.
QString decoded(const QString &encoded) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded.toLatin1()));
}

QString queryValue(const QUrl &address, const QString &key) {
    return decoded(QUrlQuery(address).queryItemValue(key, QUrl::FullyEncoded));
}

void checkQuery(const QStringList &pieces) {
    QueryPairs pairs;
    for (qsizetype i = 1; i + 1 < pieces.size(); i += 2)
        pairs.append({pieces[i], pieces[i + 1]});
    const QString path = QStringLiteral("php/op/list.php");
    const QString joined = joinQuery(path, pairs);
    fuzz::require(joined.startsWith(path), "the path stays in front");
    const auto read = QUrlQuery(joined.mid(path.size() + 1)).queryItems(QUrl::FullyEncoded);
    fuzz::require(read.size() == pairs.size(), "every pair stays one pair");
    for (qsizetype i = 0; i < pairs.size(); ++i)
        fuzz::require(decoded(read[i].first) == pairs[i].first && decoded(read[i].second) == pairs[i].second,
                      "every pair reads back as it went in");
}

void checkScript(const QString &text) {
    const QString quoted = javaScriptString(text);
    fuzz::require(!quoted.contains(QStringLiteral("</")), "a quoted text cannot close the script element");
    const auto read = json::tryParse(quoted);
    fuzz::require(read && read->is_string() && json::text(*read) == text, "a quoted text reads back as itself");
    const QString html = getWidgetHtmlCode(text, kBase).toLower();
    fuzz::require(html.count(QStringLiteral("</script")) == 1, "the install code has one script element");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString input = fuzz::text(data, size);
    const QStringList pieces = input.split(QChar(u'\n'));
    checkQuery(pieces);
    checkScript(input);
    fuzz::require(queryValue(purchasePageAddress(kBase, input), QStringLiteral("id")) == input,
                  "the invoice code reads back from the payment page address");
    fuzz::require(queryValue(standAlonePageAddress(input, kBase), QStringLiteral("w")) == input,
                  "the widget code reads back from its page address");
    fuzz::require(serviceAddress(kBase, QStringLiteral("/") + input).startsWith(QStringLiteral("https://service.example/")),
                  "a path stays under the service");
    return 0;
}
