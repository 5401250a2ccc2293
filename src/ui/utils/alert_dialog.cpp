#include "ui/utils/alert_dialog.h"

#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

// A wrapped text of the alert. Right-to-left lines broken after a space are drawn shifted by that space,
// past the side they were measured for: a space's width on either side keeps their first letters in sight.
QLabel *wrappedText(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    const int space = label->fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 1;
    label->setContentsMargins(space, 0, space, 0);
    return label;
}

} // namespace

AlertDialog::AlertDialog(QWidget *parent, const QString &title, const QString &message,
                         const QStringList &buttons)
    : OverlayDialog(parent, false) {
    card()->setMinimumWidth(320);
    card()->setMaximumWidth(440);
    auto *heading = wrappedText(title, card());
    heading->setProperty("role", QStringLiteral("title"));
    auto *body = wrappedText(message, card());
    body->setObjectName(QStringLiteral("alertMessage"));
    body->setTextFormat(Qt::PlainText);
    cardLayout()->addWidget(heading);
    cardLayout()->addWidget(body);
    auto *row = new QHBoxLayout();
    row->addStretch();
    for (int i = 0; i < buttons.size(); ++i) {
        auto *button = new QPushButton(buttons[i], card());
        button->setProperty("role", QStringLiteral("text"));
        button->setProperty("emphasis", i == 0);
        button->setAutoDefault(false);
        button->setDefault(i == 0);
        connect(button, &QPushButton::clicked, this, [this, i] { done(i); });
        row->addWidget(button);
        m_buttons.append(button);
    }
    cardLayout()->addLayout(row);
    if (!m_buttons.isEmpty()) m_buttons.first()->setFocus();
}

void AlertDialog::setDefaultButton(int index) {
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setProperty("emphasis", i == index);
        m_buttons[i]->setDefault(i == index);
        m_buttons[i]->style()->unpolish(m_buttons[i]);
        m_buttons[i]->style()->polish(m_buttons[i]);
    }
    if (button(index)) m_safeAnswer = index;
    if (QPushButton *chosen = button(index)) chosen->setFocus();
}

void AlertDialog::setDestructive(int index) {
    if (QPushButton *chosen = button(index)) chosen->setStyleSheet(QStringLiteral("color: #E5484D;"));
}

// Escape answers with the default button: the safe answer ("No", "Stay", "OK") is always the default one,
// and a key pressed to get away must never delete anything nor lead to another page.
void AlertDialog::reject() {
    done(m_safeAnswer);
}

int oneBtnDialog(QWidget *context, const QString &title, const QString &message, const QString &button) {
    AlertDialog dialog(context, title, message, {button});
    return dialog.exec();
}

// Returns 0 for the first button or Escape and 1 for the second.
int twoBtnDialog(QWidget *context, const QString &title, const QString &message, const QString &first,
                 const QString &second) {
    AlertDialog dialog(context, title, message, {first, second});
    return dialog.exec();
}

} // namespace nuvaro

namespace nuvaro {

void errorDialog(QWidget *context, const QString &title, const QString &message,
                 const AppLocalizations &texts, bool dark) {
    Q_UNUSED(dark); // the theme in force already carries the dark colours
    // The returned index is dropped, as the button and Escape both give 0.
    oneBtnDialog(context, title, message, texts.okButton());
}

bool askBeforeActing(QWidget *context, const QString &title, const QString &question, const QString &stay,
                     const QString &act) {
    AlertDialog dialog(context, title, question, {stay, act});
    dialog.setDestructive(1);
    return dialog.exec() == 1;
}

bool askToDiscard(QWidget *context, const AppLocalizations &texts, const QString &question) {
    return askBeforeActing(context, texts.unsavedTitle(), question, texts.unsavedStay(),
                           texts.unsavedLeave());
}

QString isolatedName(const QString &name) {
    return QChar(0x2068) + neutralizeBidiControls(name) + QChar(0x2069);
}

} // namespace nuvaro
