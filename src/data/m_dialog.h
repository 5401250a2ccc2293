#pragma once

#include "data/json.h"

#include <QList>

namespace nuvaro {

// A node of a widget's dialog flow (the bot's questions and answers). Children point at their parent by
// code; the root "main" is implied and never stored.
struct MDialog {
    QString c;
    QString t;
    QList<QStringList> w; // phrase lists; the first, joined by spaces, names the node
    QString r;            // the answer, with real line breaks
    QString a;            // data of an article sent after the answer
    QString df;           // the parent's code

    static inline const QString kStoredLineBreak = QStringLiteral("--fasele--");

    static MDialog fromJson(const Json &object);
    static MDialog root();
    Json toJson() const;

    static QList<MDialog> listFromJson(const Json &array);
    static Json listToJson(const QList<MDialog> &nodes);

    friend bool operator==(const MDialog &, const MDialog &) = default;
};

} // namespace nuvaro
