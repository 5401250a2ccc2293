/*
 * Asks for the link or frame code of a media element in a small panel with one field. Enter and OK
 * both lead to confirm, which closes the panel only if acceptsData takes the text and otherwise
 * shows the refusal line. The element's type picks the hint, the refusal text and the check, and
 * for a picture a second line follows the field's text to announce a rewritten link. The static
 * edit runs the whole exchange and returns the answer.
 */
#include "ui/help_center/article_mediare_dialog.h"

#include "core/l10n/app_localizations.h"
#include "ui/help_center/help_center_edits.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/ui_context.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kHeight = 150;

// The link hint is a template whose word TITLE gives way to the name of the kind; frame code has a
// hint of its own.
QString placeholder(const QString &type, const AppLocalizations &texts) {
    if (type == QLatin1String("aparat")) return texts.artAparatHint();
    QString hint = texts.artLinkTemplate();
    return hint.replace(QStringLiteral("TITLE"),
                        type == QLatin1String("picture") ? texts.artImage() : texts.artVideo());
}

QString refusal(const QString &type, const AppLocalizations &texts) {
    if (type == QLatin1String("aparat")) return texts.artFrameRefused();
    if (type == QLatin1String("picture")) return texts.artPictureRefused();
    return texts.artLinkRefused();
}

} // namespace

ArticleMediareDialog::ArticleMediareDialog(UiContext &context, const HelpElement &element, bool dark,
                                           QWidget *parent)
    : PanelDialog(parent, kHeight, QString(), context.texts().hcClose(), dark)
    , m_type(element.type)
    , m_field(new QLineEdit(element.data, card())) {
    const AppLocalizations &texts = context.texts();
    m_field->setObjectName(QStringLiteral("articleMedia"));
    m_field->setPlaceholderText(placeholder(m_type, texts));
    m_field->setAccessibleName(m_field->placeholderText());
    m_field->setMinimumHeight(38);
    // Addresses and frame code read left to right in either language.
    m_field->setLayoutDirection(Qt::LeftToRight);
    context.focus().setGlobalFocous(m_field, QStringLiteral("articleMediaExpanded"), false);
    connect(m_field, &QLineEdit::returnPressed, this, &ArticleMediareDialog::confirm);
    cardLayout()->addWidget(m_field);
    m_refused = dangerLine(refusal(m_type, texts), dark, card());
    m_refused->setObjectName(QStringLiteral("articleMediaRefused"));
    cardLayout()->addWidget(m_refused);
    // textEdited fires for the user's edits only, so the refusal goes away at the first
    // correction.
    connect(m_field, &QLineEdit::textEdited, m_refused, &QWidget::hide);
    m_upgrade = new QLabel(texts.artPictureUpgraded(), card());
    m_upgrade->setObjectName(QStringLiteral("articleMediaUpgraded"));
    m_upgrade->setProperty("role", QStringLiteral("muted"));
    m_upgrade->setWordWrap(true);
    m_upgrade->hide();
    cardLayout()->addWidget(m_upgrade);
    connect(m_field, &QLineEdit::textChanged, this, &ArticleMediareDialog::showUpgradeNote);
    // The field got its text before the signal was connected, so an element that already holds a
    // plain http picture link needs this first call. It must come after m_upgrade is created,
    // which it shows or hides.
    showUpgradeNote();
    m_ok = new QPushButton(texts.artOk(), card());
    m_ok->setObjectName(QStringLiteral("articleMediaOk"));
    m_ok->setProperty("role", QStringLiteral("filled"));
    m_ok->setMinimumHeight(40);
    // As an auto-default button it could also be clicked by Enter in the field, and confirm would
    // run a second time beside returnPressed.
    m_ok->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &ArticleMediareDialog::confirm);
    cardLayout()->addWidget(m_ok);
    m_field->setFocus();
}

bool ArticleMediareDialog::isPicture() const {
    return m_type == QLatin1String("picture");
}

// Said before OK is pressed, while the field holds a link that will be kept in another form.
void ArticleMediareDialog::showUpgradeNote() {
    const bool upgraded = isPicture() && help_center_edits::pictureLink(m_field->text()).outcome ==
                                             help_center_edits::PictureLink::Outcome::Upgraded;
    setBannerVisible(m_upgrade, upgraded); // the panel grows by the line
}

// For a refused picture link this is an empty string, so it is to be read only after confirm has
// accepted the text.
QString ArticleMediareDialog::answer() const {
    if (isPicture()) return help_center_edits::pictureLink(m_field->text()).link;
    return m_field->text().trimmed();
}

// Blank text is accepted too, which is how a user clears the element's link.
void ArticleMediareDialog::confirm() {
    if (help_center_edits::acceptsData(m_type, m_field->text())) {
        accept();
        return;
    }
    setBannerVisible(m_refused, true); // the panel grows by the line
}

std::optional<QString> ArticleMediareDialog::edit(UiContext &context, QWidget *parent,
                                                  const HelpElement &element, bool dark) {
    ArticleMediareDialog dialog(context, element, dark, parent);
    // No value means the panel was dismissed and the element stays as it is; an empty string means
    // its link was cleared.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.answer();
}

} // namespace nuvaro
