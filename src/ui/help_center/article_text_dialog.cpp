/*
 * Edits the text of a title or paragraph element in a panel with one plain-text field. The
 * element's type is read once, at construction, and decides the panel's height, the field's height
 * and whether the one-line rules apply. For a title, an event filter turns Enter into OK and
 * keepToOneLine repairs the text after each change. The static edit shows the panel and returns
 * the text, or no value when it was dismissed.
 */
#include "ui/help_center/article_text_dialog.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/text_direction_follower.h"
#include "ui/utils/ui_context.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

bool isTitle(const HelpElement &element) {
    return element.type == QLatin1String("title");
}

// A free function, because the height is needed for the base class before m_title is set. In a
// window 800 high a title gets 240 and a paragraph 480.
int panelHeight(const HelpElement &element, QWidget *parent) {
    const int window = PanelDialog::windowSize(parent).height();
    return int(window * (isTitle(element) ? 0.3 : 0.6));
}

} // namespace

ArticleTextDialog::ArticleTextDialog(UiContext &context, const HelpElement &element, bool dark,
                                     QWidget *parent)
    : PanelDialog(parent, panelHeight(element, parent), QString(), context.texts().hcClose(), dark)
    , m_title(isTitle(element))
    , m_field(new QPlainTextEdit(element.data, card())) {
    const AppLocalizations &texts = context.texts();
    const QString hint = m_title ? texts.artEnterTitle() : texts.artEnterParagraph();
    m_field->setObjectName(QStringLiteral("articleText"));
    TextDirectionFollower::follow(m_field);
    checkSpelling(m_field, context);
    m_field->setPlaceholderText(hint);
    m_field->setAccessibleName(hint);
    m_field->setTabChangesFocus(true);
    if (m_title) {
        // Two lines of the heading's size: a title wraps, but never takes a line break.
        m_field->setFixedHeight(m_field->fontMetrics().lineSpacing() * 2 + 18);
        // The filter sees Enter before the field does, which would otherwise insert a line break.
        m_field->installEventFilter(this);
        connect(m_field, &QPlainTextEdit::textChanged, this, &ArticleTextDialog::keepToOneLine);
        // The element's text was set before the connection, so it is folded and cut once here.
        keepToOneLine();
    }
    context.focus().setGlobalFocous(m_field, QStringLiteral("articleTextExpanded"), false);
    cardLayout()->addWidget(m_field, m_title ? 0 : 1);
    // The title's field has a fixed height, so the stretch takes the spare room and keeps OK at
    // the bottom.
    if (m_title) cardLayout()->addStretch(1);
    m_ok = new QPushButton(texts.artOk(), card());
    m_ok->setObjectName(QStringLiteral("articleTextOk"));
    m_ok->setProperty("role", QStringLiteral("filled"));
    m_ok->setMinimumHeight(42);
    m_ok->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    cardLayout()->addWidget(m_ok);
    onCtrlEnter(card(), [this] { accept(); });
    m_field->setFocus();
    m_field->moveCursor(QTextCursor::End);
}

std::optional<QString> ArticleTextDialog::edit(UiContext &context, QWidget *parent,
                                               const HelpElement &element, bool dark) {
    ArticleTextDialog dialog(context, element, dark, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.text();
}

QString ArticleTextDialog::text() const {
    return m_field->toPlainText();
}

bool ArticleTextDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            // Returning true ends the key press here, so the field never receives it.
            return true;
        }
    }
    return PanelDialog::eventFilter(watched, event);
}

// Pasted text is folded onto one line and cut at the title's length.
void ArticleTextDialog::keepToOneLine() {
    const QString typed = m_field->toPlainText();
    QString kept = typed;
    kept.replace(u'\n', u' ');
    kept.truncate(kTitleLength);
    if (kept == typed) return;
    // Without the blocker setPlainText would raise textChanged and enter this method again. It
    // also puts the cursor at the start, so the cursor is moved back to the end for further
    // typing.
    const QSignalBlocker quiet(m_field);
    m_field->setPlainText(kept);
    m_field->moveCursor(QTextCursor::End);
}

} // namespace nuvaro
