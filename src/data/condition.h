#pragma once

#include "data/json.h"

#include <QList>

#include <optional>
#include <span>

namespace nuvaro {

// A display condition of a hook or a menu item, and also the shape of a menu item's command. Its text is
// stored in the language it was chosen in, so a record reads the same whatever the console's language.
struct Condition {
    QString c;       // the code
    QString t;       // the display text
    bool hv = false; // whether it takes a value
    QString v;       // the value; empty when it takes none

    static Condition fromJson(const Json &object);
    Json toJson() const;
    // The text a row shows: the display text, a space, the value.
    QString label() const { return t + u' ' + v; }

    // The six conditions in the order they are offered, with the texts of the language.
    static QList<Condition> catalogue(bool persian);
    // A fresh condition of the catalogue (no value); none for an unknown code.
    static std::optional<Condition> fromCatalogue(const QString &code, bool persian);

    static QList<Condition> listFromJson(const Json &array);
    static Json listToJson(const QList<Condition> &conditions);

    friend bool operator==(const Condition &, const Condition &) = default;
};

// A fixed choice as written in the code: its texts in both languages.
struct CatalogueEntry {
    const char *code;
    bool hv;
    const char *persian;
    const char *english;
};
// The entries as fresh records (no value) with the texts of the language.
QList<Condition> catalogueOf(std::span<const CatalogueEntry> entries, bool persian);
// Picks a fresh entry of a catalogue by its code.
std::optional<Condition> catalogueEntry(const QList<Condition> &catalogue, const QString &code);

} // namespace nuvaro
