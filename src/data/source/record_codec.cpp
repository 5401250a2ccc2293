#include "data/source/record_codec.h"

#include "data/source/sqlite_database.h"

#include <QtEndian>

namespace nuvaro {
namespace {

enum Tag : quint8 { kNull = 0, kFalse = 1, kTrue = 2, kText = 3 };

class Cursor {
public:
    explicit Cursor(const QByteArray &data)
        : m_data(data) {}

    quint8 byte() {
        need(1);
        return static_cast<quint8>(m_data[m_position++]);
    }

    QByteArray bytes(qsizetype count) {
        need(count);
        const QByteArray slice = m_data.mid(m_position, count);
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

RecordWriter::RecordWriter(int fieldCount) { m_data.append(static_cast<char>(fieldCount)); }

RecordWriter &RecordWriter::text(int number, const QString &value) {
    const QByteArray utf8 = value.toUtf8();
    char length[4];
    qToLittleEndian(static_cast<quint32>(utf8.size()), length);
    m_data.append(static_cast<char>(number));
    m_data.append(static_cast<char>(kText));
    m_data.append(length, 4);
    m_data.append(utf8);
    return *this;
}

RecordWriter &RecordWriter::optionalText(int number, const std::optional<QString> &value) {
    if (value)
        return text(number, *value);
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
    for (int i = 0; i < count; ++i) {
        const int number = cursor.byte();
        switch (cursor.byte()) {
        case kNull:
            fields.m_fields.insert(number, QVariant());
            break;
        case kFalse:
            fields.m_fields.insert(number, false);
            break;
        case kTrue:
            fields.m_fields.insert(number, true);
            break;
        case kText: {
            const QByteArray length = cursor.bytes(4);
            const auto size = qFromLittleEndian<quint32>(length.constData());
            fields.m_fields.insert(number, QString::fromUtf8(cursor.bytes(static_cast<qsizetype>(size))));
            break;
        }
        default:
            throw StoreError("record holds an unknown value type");
        }
    }
    return fields;
}

QString RecordFields::text(int number) const { return optionalText(number).value_or(QString()); }

std::optional<QString> RecordFields::optionalText(int number) const {
    const QVariant value = m_fields.value(number);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

bool RecordFields::boolean(int number) const {
    const QVariant value = m_fields.value(number);
    return value.typeId() == QMetaType::Bool && value.toBool();
}

} // namespace nuvaro
