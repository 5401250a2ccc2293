/*
 * Packs numbered fields into one byte string and unpacks them again. The writer puts the field
 * count first and then appends field after field to a single buffer, so exactly as many field
 * calls must follow as the constructor was told. Reading goes two ways over the same layout:
 * decode() copies the fields into a vector indexed by number, while textViews() points into the
 * bytes. Both check the remaining length before they read.
 */
#include "data/source/record_codec.h"

#include "data/source/sqlite_database.h"

#include <QtEndian>

#include <algorithm>

namespace nuvaro {
namespace {

// Stored records hold these values, so they must not change; kText has to stay the highest,
// because decode() rejects tags above it.
enum Tag : quint8 { kNull = 0, kFalse = 1, kTrue = 2, kText = 3 };

constexpr qsizetype kUsualRecordSize = 512;

class Cursor {
public:
    explicit Cursor(const QByteArray &data)
        : m_data(data) {}

    quint8 byte() {
        need(1);
        return static_cast<quint8>(m_data[m_position++]);
    }

    // The next `count` bytes, in place.
    const char *bytes(qsizetype count) {
        need(count);
        const char *slice = m_data.constData() + m_position;
        m_position += count;
        return slice;
    }

private:
    void need(qsizetype count) const {
        if (count < 0 || m_position + count > m_data.size())
            throw StoreError("record data ends early");
    }

    const QByteArray &m_data;
    qsizetype m_position = 0;
};

} // namespace

RecordWriter::RecordWriter(int fieldCount) {
    // Most stored records fit: one allocation for the whole record instead of one per field.
    m_data.reserve(kUsualRecordSize);
    m_data.append(static_cast<char>(fieldCount));
}

RecordWriter &RecordWriter::text(int number, const QString &value) {
    // The UTF-8 is written straight into the record, in room for its longest form (three bytes for each
    // UTF-16 unit), and the length is filled in afterwards: no text is converted into a buffer of its own.
    constexpr qsizetype kHeader = 6;
    const qsizetype at = m_data.size();
    const qsizetype room = at + kHeader + value.size() * 3;
    // Growing to at least double keeps a record of many texts from being copied for each of them:
    // at capacity 512, a need of 600 reserves 1024.
    if (room > m_data.capacity()) m_data.reserve(std::max(room, 2 * m_data.capacity()));
    m_data.resize(room);
    // Taken after the resize, which may move the buffer. Example: "é" written at offset 1 gets
    // room up to 10, takes 6 + 2 bytes, stores length 2, and the truncate leaves 9.
    char *const start = m_data.data() + at;
    char *const end = m_encoder.appendToBuffer(start + kHeader, value);
    start[0] = static_cast<char>(number);
    start[1] = static_cast<char>(kText);
    qToLittleEndian(static_cast<quint32>(end - start - kHeader), start + 2);
    m_data.truncate(end - m_data.constData());
    return *this;
}

RecordWriter &RecordWriter::optionalText(int number, const std::optional<QString> &value) {
    if (value)
        return text(number, *value);
    // Null is written out instead of skipped, since this field is part of the count in the first
    // byte.
    m_data.append(static_cast<char>(number));
    m_data.append(static_cast<char>(kNull));
    return *this;
}

RecordWriter &RecordWriter::boolean(int number, bool value) {
    m_data.append(static_cast<char>(number));
    m_data.append(static_cast<char>(value ? kTrue : kFalse));
    return *this;
}

RecordFields RecordFields::decode(const QByteArray &data) {
    RecordFields fields;
    Cursor cursor(data);
    const int count = cursor.byte();
    fields.m_fields.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int number = cursor.byte();
        const quint8 tag = cursor.byte();
        if (tag > kText) throw StoreError("record holds an unknown value type");
        // Numbers that are skipped stay Absent: fields 0 and 3 alone give four entries, with 1 and
        // 2 absent.
        if (number >= static_cast<int>(fields.m_fields.size())) fields.m_fields.resize(number + 1);
        Field &field = fields.m_fields[number];
        field.kind = tag == kNull ? Kind::Null : tag == kFalse ? Kind::False : tag == kTrue ? Kind::True : Kind::Text;
        // When a number occurs twice the last one counts, and no text of the first may remain.
        field.text.clear();
        if (tag == kText) {
            const auto size = static_cast<qsizetype>(qFromLittleEndian<quint32>(cursor.bytes(4)));
            field.text = QString::fromUtf8(cursor.bytes(size), size);
        }
    }
    return fields;
}

void RecordFields::textViews(const QByteArray &data, QByteArrayView *fields, int count) {
    for (int i = 0; i < count; ++i)
        fields[i] = QByteArrayView();
    qsizetype at = 0;
    const auto need = [&](qsizetype bytes) {
        if (bytes < 0 || at + bytes > data.size()) throw StoreError("record data ends early");
    };
    need(1);
    const int fieldCount = static_cast<quint8>(data[at++]);
    for (int i = 0; i < fieldCount; ++i) {
        need(2);
        const int number = static_cast<quint8>(data[at]);
        const quint8 tag = static_cast<quint8>(data[at + 1]);
        at += 2;
        if (tag == kNull || tag == kFalse || tag == kTrue) continue;
        if (tag != kText) throw StoreError("record holds an unknown value type");
        need(4);
        const auto size = static_cast<qsizetype>(qFromLittleEndian<quint32>(data.constData() + at));
        at += 4;
        need(size);
        // The views last only as long as the bytes of data do. Texts numbered count or above are
        // measured all the same, to find the next field.
        if (number < count) fields[number] = QByteArrayView(data.constData() + at, size);
        at += size;
    }
}

const RecordFields::Field &RecordFields::field(int number) const {
    // Static, so that the returned reference stays valid after the call.
    static const Field absent;
    return number >= 0 && number < static_cast<int>(m_fields.size()) ? m_fields[number] : absent;
}

QString RecordFields::text(int number) const { return optionalText(number).value_or(QString()); }

std::optional<QString> RecordFields::optionalText(int number) const {
    const Field &value = field(number);
    if (value.kind != Kind::Text) return std::nullopt;
    return value.text;
}

bool RecordFields::boolean(int number) const {
    return field(number).kind == Kind::True;
}

} // namespace nuvaro
