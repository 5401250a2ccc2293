#pragma once

#include "data/m_field.h"

#include <QWidget>

#include <optional>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace nuvaro {

class AppLocalizations;
class ToggleSwitch;

// The editor of one field of a visitor form, shown in place of the form's field list: its title, whether
// it must be filled, and what the answer is saved as. It only reports; the form's state holder changes
// the list.
class FormFieldMaker : public QWidget {
    Q_OBJECT
public:
    FormFieldMaker(const AppLocalizations &texts, std::optional<MField> field, bool dark,
                   QWidget *parent = nullptr);

    QLineEdit *titleField() const { return m_title; }
    ToggleSwitch *mandatorySwitch() const { return m_mandatory; }
    QPushButton *chip(int kind) const { return m_chips.value(kind); }
    QPushButton *okButton() const { return m_ok; }
    QToolButton *cancelButton() const { return m_cancel; }
    QToolButton *deleteButton() const { return m_delete; }
    // The save-as choice: 0 nothing, 1 name, 2 mail, 3 phone, -1 none chosen.
    int saveAs() const { return m_saveAs; }

    void confirm();
    void remove();

Q_SIGNALS:
    // `action`: "new", "edit" or "delete".
    void saved(const MField &field, const QString &action);
    void canceled();

private:
    QWidget *buildChips(const AppLocalizations &texts, bool dark);
    void pressChip(int kind);
    void drawChips();

    std::optional<MField> m_field;
    int m_saveAs = 0;
    QLineEdit *m_title;
    ToggleSwitch *m_mandatory;
    QList<QPushButton *> m_chips;
    QPushButton *m_ok;
    QToolButton *m_cancel;
    QToolButton *m_delete;
};

} // namespace nuvaro
