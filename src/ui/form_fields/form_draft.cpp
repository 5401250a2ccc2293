/*
 * Edits a copy of the configuration through the member pointers in m_keys, so the same code serves
 * either form. editField remembers a row, and saveField or cancelField forgets it, so each edit or
 * delete needs its own editField call first.
 */
#include "ui/form_fields/form_draft.h"

namespace nuvaro {

FormDraft::FormDraft(Keys keys, WiConfig config)
    : m_keys(keys)
    , m_config(std::move(config)) {}

void FormDraft::setShowMessage(bool show) {
    m_config.*m_keys.showMessage = show;
}

void FormDraft::setMessage(const QString &text) {
    m_config.*m_keys.message = text;
}

void FormDraft::editField(std::optional<qsizetype> row, bool showMessage, const QString &text) {
    setShowMessage(showMessage);
    setMessage(text);
    m_editing.reset();
    // With three fields, rows 0 to 2 are taken; row 3 or -1 counts as a new field.
    if (row && *row >= 0 && *row < fields().size()) m_editing = row;
}

void FormDraft::saveField(const MField &field, Save how) {
    QList<MField> &list = m_config.*m_keys.fields;
    const bool placed = m_editing && *m_editing < list.size();
    switch (how) {
    case Save::New:
        list.append(field);
        break;
    case Save::Edit:
        // Without a valid place the edited field is appended rather than lost, while a delete
        // changes nothing.
        if (placed)
            list[*m_editing] = field;
        else
            list.append(field);
        break;
    case Save::Delete:
        if (placed) list.removeAt(*m_editing);
        break;
    }
    m_editing.reset();
}

void FormDraft::cancelField() {
    m_editing.reset();
}

std::optional<FormDraft::Save> FormDraft::saveFromText(const QString &text) {
    if (text == QLatin1String("new")) return Save::New;
    if (text == QLatin1String("edit")) return Save::Edit;
    if (text == QLatin1String("delete")) return Save::Delete;
    return std::nullopt;
}

} // namespace nuvaro
