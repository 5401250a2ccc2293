/*
 * Builds the editor of a single field and holds the choices in its widgets and in m_saveAs until a
 * button reports them. confirm merges title, switch and chip into an MField and emits saved with
 * "edit" or "new", depending on whether the constructor was given a field. remove emits the held
 * field with "delete", and the cancel button is wired straight to canceled. The chips are painted
 * from m_saveAs, so a change goes there first and drawChips follows.
 */
#include "ui/form_fields/form_field_maker.h"

#include "core/l10n/app_localizations.h"
#include "ui/form_fields/field_row_label.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/switch_row.h"
#include "ui/utils/theme.h"
#include "ui/utils/toggle_switch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kKinds = 4;

} // namespace

FormFieldMaker::FormFieldMaker(const AppLocalizations &texts, std::optional<MField> field, bool dark,
                               QWidget *parent)
    : QWidget(parent)
    , m_field(std::move(field)) {
    const Theme theme = Theme::forMode(dark);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(12);
    column->addWidget(new QLabel(texts.fieldTitle(), this));
    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("fieldTitle"));
    m_title->setMinimumHeight(40);
    m_title->setAccessibleName(texts.fieldTitle());
    connect(m_title, &QLineEdit::returnPressed, this, &FormFieldMaker::confirm);
    column->addWidget(m_title);

    m_mandatory = addSwitchRow(column, texts.fieldMandatory(), QStringLiteral("fieldMandatory"), this);

    column->addWidget(new QLabel(texts.fieldSaveAs(), this));
    column->addWidget(buildChips(texts, dark));

    auto *buttons = new QHBoxLayout;
    m_cancel = iconToolButton(QStringLiteral("close"), theme.danger(), texts.fieldCancel(), 24, this);
    connect(m_cancel, &QToolButton::clicked, this, &FormFieldMaker::canceled);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    m_ok = new QPushButton(texts.fieldOk(), this);
    m_ok->setObjectName(QStringLiteral("fieldOk"));
    m_ok->setProperty("role", QStringLiteral("filled"));
    m_ok->setMinimumSize(160, 44);
    connect(m_ok, &QPushButton::clicked, this, &FormFieldMaker::confirm);
    buttons->addWidget(m_ok);
    buttons->addStretch(1);
    m_delete =
        iconToolButton(QStringLiteral("delete_outline"), theme.danger(), texts.fieldDelete(), 24, this);
    m_delete->setVisible(m_field.has_value());
    connect(m_delete, &QToolButton::clicked, this, &FormFieldMaker::remove);
    buttons->addWidget(m_delete);
    column->addLayout(buttons);
    column->addStretch(1);

    if (m_field) {
        m_title->setText(m_field->title);
        m_saveAs = m_field->asValue();
        m_mandatory->setChecked(m_field->required);
    }
    // Comes after m_saveAs is filled in. A new field keeps the initial 0, so chip 0 starts out
    // checked.
    drawChips();
    m_title->setFocus();
}

QWidget *FormFieldMaker::buildChips(const AppLocalizations &texts, bool dark) {
    const Theme theme = Theme::forMode(dark);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *row = new QWidget(scroll);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (int kind = 0; kind < kKinds; ++kind) {
        // Kind 0 needs its own text here, because fieldKindLabel gives an empty string for it and
        // the chip would be blank.
        const QString name = kind == 0 ? texts.fieldKindNothing() : fieldKindLabel(kind, texts);
        auto *chip = new QPushButton(name, row);
        chip->setObjectName(QStringLiteral("fieldKind%1").arg(kind));
        chip->setCheckable(true);
        // Inside a dialog Qt makes push buttons auto-default, and Enter could then press a chip.
        chip->setAutoDefault(false);
        chip->setStyleSheet(
            QStringLiteral("QPushButton { border-radius: 16px; padding: 6px 14px; }"
                           "QPushButton:checked { background: %1; color: white; border: none; }")
                .arg(cssColor(theme.primary())));
        connect(chip, &QPushButton::clicked, this, [this, kind] { pressChip(kind); });
        layout->addWidget(chip);
        m_chips.append(chip);
    }
    layout->addStretch(1);
    scroll->setWidget(row);
    scroll->setFixedHeight(row->sizeHint().height() + 4);
    return scroll;
}

// Pressing the chosen chip again chooses nothing at all, which is kept apart from "Nothing".
void FormFieldMaker::pressChip(int kind) {
    // With 2 chosen, pressing chip 2 gives -1 and pressing chip 3 gives 3. The button has already
    // toggled itself by now, so drawChips has to bring all chips back in line with m_saveAs.
    m_saveAs = m_saveAs == kind ? -1 : kind;
    drawChips();
}

void FormFieldMaker::drawChips() {
    // A chip's index equals its kind, since buildChips appends them in order from 0. A value
    // without a chip, such as -1, leaves all of them unchecked.
    for (int kind = 0; kind < m_chips.size(); ++kind)
        m_chips[kind]->setChecked(kind == m_saveAs);
}

void FormFieldMaker::confirm() {
    // An empty title is ignored without a signal, so the editor stays as it is.
    if (m_title->text().isEmpty()) return;
    const bool editing = m_field.has_value();
    // Starts from the field being edited, so members the editor does not show keep their values.
    MField made = m_field.value_or(MField{});
    made.title = m_title->text();
    // The choice is stored as decimal text: mail becomes "2", and no choice at all becomes "-1".
    made.as = QString::number(m_saveAs);
    made.required = m_mandatory->isChecked();
    // Keeps the held field equal to what was last reported, so a later remove names the field in
    // its saved form.
    if (editing) m_field = made;
    Q_EMIT saved(made, editing ? QStringLiteral("edit") : QStringLiteral("new"));
}

void FormFieldMaker::remove() {
    if (m_field) Q_EMIT saved(*m_field, QStringLiteral("delete"));
}

} // namespace nuvaro
