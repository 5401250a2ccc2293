#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringEncoder>
#include <QVariant>

#include <optional>
#include <vector>

namespace nuvaro {

// The box store's record layout: a field count (one byte), then for each field its number (one byte) and a
// typed value: a tag byte (0 null, 1 false, 2 true, 3 text) and, for texts, a 4-byte little-endian length
// and the UTF-8 bytes. Fields are written in ascending number.
class RecordWriter {
public:
    explicit RecordWriter(int fieldCount);

    RecordWriter &text(int number, const QString &value);
    RecordWriter &optionalText(int number, const std::optional<QString> &value);
    RecordWriter &boolean(int number, bool value);
    QByteArray data() const { return m_data; }

private:
    QByteArray m_data;
    // One encoder for all the fields; stateless, so that a text ending in half a surrogate pair cannot
    // change how the next field is written.
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
};

// The fields of one stored record. Decoding fails (StoreError) when the data ends early or holds an
// unknown tag; a field that is absent reads as its empty value.
class RecordFields {
public:
    static RecordFields decode(const QByteArray &data);
    // The UTF-8 bytes of the text fields numbered below `count`, read in place, without building the record:
    // for the few fields that a hot path needs. A field that is absent, null or not a text stays empty.
    static void textViews(const QByteArray &data, QByteArrayView *fields, int count);

    QString text(int number) const;
    std::optional<QString> optionalText(int number) const;
    bool boolean(int number) const;

private:
    enum class Kind : quint8 { Absent, Null, False, True, Text };
    struct Field {
        Kind kind = Kind::Absent;
        QString text;
    };

    const Field &field(int number) const;

    // By number: the numbers of a layout are small and dense, so reading a field is one step, and a store
    // of many thousands of records is read without a hash and a variant for each of their fields.
    std::vector<Field> m_fields;
};

} // namespace nuvaro
