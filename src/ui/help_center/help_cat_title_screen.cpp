/*
 * Asks for the title and description of a category in two labelled fields. The dialog works on its
 * own copy, and result() lays the two texts over it, so the code and the articles come through
 * unchanged. edit() runs the dialog and hands that result back only when it was accepted.
 */
#include "ui/help_center/help_cat_title_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/ui_context.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kHeight = 270;

QLineEdit *labelledField(const QString &label, const QString &hint, const QString &text, QFrame *card,
                         QVBoxLayout *layout) {
    layout->addWidget(new QLabel(label, card));
    auto *field = new QLineEdit(text, card);
    field->setPlaceholderText(hint);
    // The label is not tied to the field, so a screen reader needs the name set here.
    field->setAccessibleName(label);
    field->setMinimumHeight(38);
    layout->addWidget(field);
    return field;
}

} // namespace

HelpCatTitleScreen::HelpCatTitleScreen(UiContext &context, HelpCat category, bool dark, QWidget *parent)
    : PanelDialog(parent, kHeight, QString(), context.texts().hcClose(), dark)
    , m_category(std::move(category)) {
    const AppLocalizations &texts = context.texts();
    m_title =
        labelledField(texts.hcCatTitle(), texts.hcCatTitleHint(), m_category.title, card(), cardLayout());
    m_title->setObjectName(QStringLiteral("hcCatTitle"));
    m_description = labelledField(texts.hcCatDescription(), texts.hcCatDescriptionHint(), m_category.content,
                                  card(), cardLayout());
    m_description->setObjectName(QStringLiteral("hcCatDescription"));
    cardLayout()->addStretch(1);
    m_ok = new QPushButton(texts.hcOk(), card());
    m_ok->setObjectName(QStringLiteral("hcCatOk"));
    m_ok->setProperty("role", QStringLiteral("filled"));
    m_ok->setMinimumHeight(42);
    // Without this, Enter in the title field could also press the button and close the dialog
    // before the description is reached.
    m_ok->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Enter walks through the form: from the title to the description, and from there to OK.
    connect(m_title, &QLineEdit::returnPressed, m_description, qOverload<>(&QWidget::setFocus));
    connect(m_description, &QLineEdit::returnPressed, this, &QDialog::accept);
    cardLayout()->addWidget(m_ok);
    m_title->setFocus();
}

HelpCat HelpCatTitleScreen::result() const {
    HelpCat edited = m_category;
    // Texts are taken as typed, neither trimmed nor checked.
    edited.title = m_title->text();
    edited.content = m_description->text();
    return edited;
}

std::optional<HelpCat> HelpCatTitleScreen::edit(UiContext &context, QWidget *parent, const HelpCat &category,
                                                bool dark) {
    HelpCatTitleScreen dialog(context, category, dark, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.result();
}

} // namespace nuvaro
