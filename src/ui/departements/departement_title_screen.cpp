/*
 * Works on a private copy of the team. A picked emoji goes into that copy at once, while the title
 * and description live only in the line edits until result() reads them. edit() runs the dialog
 * modally and calls result() only after OK. setEmoji() is the one way an emoji enters, both for
 * the first filling and for the wheel's picks.
 */
#include "ui/departements/departement_title_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/departements/emoji_wheel_dialog.h"
#include "ui/departements/team_delegate.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kNarrowScreen = 948;

// The caption sits close to its own field, apart from the rows around it.
QLineEdit *labelledField(const QString &label, QWidget *parent, QVBoxLayout *column) {
    auto *pair = new QVBoxLayout;
    pair->setSpacing(6);
    pair->addWidget(new QLabel(label, parent));
    auto *field = new QLineEdit(parent);
    field->setMinimumHeight(40);
    field->setAccessibleName(label);
    pair->addWidget(field);
    column->addLayout(pair);
    return field;
}

} // namespace

// Keeps `texts` by reference for the emoji wheel, so the localizations must outlive the dialog.
DepartementTitleScreen::DepartementTitleScreen(Team team, const AppLocalizations &texts, bool dark,
                                               QWidget *parent)
    : OverlayDialog(parent, true)
    , m_team(std::move(team))
    , m_texts(texts) {
    const int screenWidth = parent ? parent->window()->width() : 1000;
    // A window 1200 wide gives a card of 620, one 900 wide a card of 880. Without a parent 1000
    // stands in, which gives 420.
    card()->setFixedWidth(screenWidth < kNarrowScreen ? screenWidth - 20 : std::max(360, screenWidth - 580));
    card()->setMinimumHeight(370);
    const Theme theme = Theme::forMode(dark);
    auto *top = new QHBoxLayout;
    top->addStretch(1);
    QToolButton *close =
        iconToolButton(QStringLiteral("close"), theme.danger(), texts.depClose(), 22, card());
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    top->addWidget(close);
    cardLayout()->addLayout(top);

    auto *emojiRow = new QHBoxLayout;
    m_emoji = new QLabel(card());
    m_emoji->setStyleSheet(TeamDelegate::emojiStyle(34));
    emojiRow->addWidget(m_emoji);
    auto *change = new QPushButton(texts.depChangeEmoji(), card());
    change->setObjectName(QStringLiteral("depChangeEmoji"));
    // Push buttons in a dialog are auto-default; with that off, Enter stays with OK even while
    // this button has the focus.
    change->setAutoDefault(false);
    connect(change, &QPushButton::clicked, this, &DepartementTitleScreen::chooseEmoji);
    emojiRow->addWidget(change);
    emojiRow->addStretch(1);
    cardLayout()->addLayout(emojiRow);
    m_title = labelledField(texts.depFieldTitle(), card(), cardLayout());
    m_description = labelledField(texts.depFieldDescription(), card(), cardLayout());
    auto *ok = new QPushButton(texts.depOk(), card());
    ok->setObjectName(QStringLiteral("depTitleOk"));
    ok->setProperty("role", QStringLiteral("filled"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    cardLayout()->addWidget(ok);
    // Comes after both fields exist, because setEmoji() goes on to redraw(), which writes into
    // them.
    setEmoji(m_team.image);
    m_title->setFocus();
}

void DepartementTitleScreen::setEmoji(const QString &emoji) {
    m_team.image = emoji;
    m_emoji->setText(emoji);
    redraw();
}

void DepartementTitleScreen::redraw() {
    // A long text shows from its beginning, not scrolled to the cursor at its end.
    const auto fill = [](QLineEdit *field, const QString &text) {
        // Text already typed survives a change of emoji; only an empty field takes the stored
        // text.
        if (!field->text().isEmpty()) return;
        field->setText(text);
        field->setCursorPosition(0);
    };
    fill(m_title, m_team.title);
    fill(m_description, m_team.content);
}

// The result of exec() is not needed: each pick arrives through the signal while the wheel is
// open, and stays however the wheel is closed.
void DepartementTitleScreen::chooseEmoji() {
    EmojiWheelDialog wheel(m_team.image, m_texts, this);
    connect(&wheel, &EmojiWheelDialog::emojiChosen, this, &DepartementTitleScreen::setEmoji);
    wheel.exec();
}

// What the fields don't cover, such as the team's code, comes through unchanged from the copy.
Team DepartementTitleScreen::result() const {
    Team made = m_team;
    made.title = m_title->text();
    made.content = m_description->text();
    return made;
}

std::optional<Team> DepartementTitleScreen::edit(QWidget *parent, const Team &team,
                                                 const AppLocalizations &texts, bool dark) {
    DepartementTitleScreen editor(team, texts, dark, parent);
    if (editor.exec() != QDialog::Accepted) return std::nullopt;
    return editor.result();
}

} // namespace nuvaro
