/*
 * Presents the fields of a visitor form as a flat, read-only list for a view. The row text comes
 * from `fieldRowLabel`, and the decoration is a glyph name chosen by `asValue()`, a string and not
 * an icon, so the delegate has to draw it.
 */
#include "ui/form_fields/field_list_model.h"

#include "ui/form_fields/field_row_label.h"

namespace nuvaro {
namespace {

QString kindGlyph(int as) {
    switch (as) {
    case 1:
        return QStringLiteral("person");
    case 2:
        return QStringLiteral("mail");
    case 3:
        return QStringLiteral("call");
    default:
        return QStringLiteral("short_text");
    }
}

} // namespace

FieldListModel::FieldListModel(const AppLocalizations &texts, QObject *parent)
    : QAbstractListModel(parent)
    , m_texts(texts) {}

void FieldListModel::setFields(const QList<MField> &fields) {
    // A reset makes views drop their selection and current row, so an equal list is ignored.
    if (fields == m_fields) return;
    beginResetModel();
    m_fields = fields;
    endResetModel();
}

int FieldListModel::rowCount(const QModelIndex &parent) const {
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant FieldListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_fields.size()) return {};
    const MField &field = m_fields.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return fieldRowLabel(field, m_texts);
    case Qt::DecorationRole:
        return kindGlyph(field.asValue());
    default:
        return {};
    }
}

} // namespace nuvaro
