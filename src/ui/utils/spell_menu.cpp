#include "ui/utils/spell_menu.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/spell_checking.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <optional>

namespace nuvaro {
namespace {

// The misspelt word at a place of the document, as a selection of it.
std::optional<QTextCursor> misspeltWordAt(const QTextCursor &place, SpellChecker &checker) {
    const QTextBlock block = place.block();
    const QString text = block.text();
    const int at = place.positionInBlock();
    for (const SpellChecker::Word &word : SpellChecker::words(text)) {
        if (at < word.start || at > word.start + word.length) continue;
        if (checker.isCorrect(QStringView(text).mid(word.start, word.length), word.language)) return std::nullopt;
        QTextCursor selection(block);
        selection.setPosition(block.position() + word.start);
        selection.setPosition(block.position() + word.start + word.length, QTextCursor::KeepAnchor);
        return selection;
    }
    return std::nullopt;
}

void addCorrections(QMenu *menu, const QTextCursor &word, SpellChecking &spelling) {
    const AppLocalizations &texts = spelling.texts();
    const QString misspelt = word.selectedText();
    const auto language = SpellChecker::words(misspelt).value(0).language;
    QAction *first = menu->actions().value(0);
    const QStringList corrections = spelling.checker()->suggestions(misspelt, language);
    for (const QString &correction : corrections) {
        QAction *replace = new QAction(correction, menu);
        QObject::connect(replace, &QAction::triggered, menu, [word, correction] {
            QTextCursor selection = word;
            selection.insertText(correction);
        });
        menu->insertAction(first, replace);
    }
    if (corrections.isEmpty()) {
        QAction *none = new QAction(texts.spellNoSuggestions(), menu);
        none->setEnabled(false);
        menu->insertAction(first, none);
    }
    QAction *add = new QAction(texts.spellAddToDictionary(), menu);
    QObject::connect(add, &QAction::triggered, &spelling,
                     [&spelling, misspelt] { spelling.addToDictionary(misspelt); });
    menu->insertAction(first, add);
    menu->insertSeparator(first);
}

} // namespace

void SpellMenu::install(QPlainTextEdit *editor, SpellChecking &spelling) {
    if (editor->findChild<SpellMenu *>(QString(), Qt::FindDirectChildrenOnly)) return;
    new SpellMenu(editor, spelling);
}

SpellMenu::SpellMenu(QPlainTextEdit *editor, SpellChecking &spelling)
    : QObject(editor)
    , m_editor(editor)
    , m_spelling(&spelling) {
    // A click's menu is asked of the viewport, the menu key's of the editor.
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
}

QMenu *SpellMenu::menuAt(QPlainTextEdit *editor, SpellChecking &spelling, QPoint viewportPoint) {
    QMenu *menu = editor->createStandardContextMenu(viewportPoint);
    if (!spelling.active()) return menu;
    if (const auto word = misspeltWordAt(editor->cursorForPosition(viewportPoint), *spelling.checker()))
        addCorrections(menu, *word, spelling);
    return menu;
}

bool SpellMenu::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::ContextMenu || !m_spelling || !m_spelling->active())
        return QObject::eventFilter(watched, event);
    const auto *asked = static_cast<QContextMenuEvent *>(event);
    const QPoint point = watched == m_editor ? m_editor->cursorRect().center() : asked->pos();
    QMenu *menu = menuAt(m_editor, *m_spelling, point);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_editor->viewport()->mapToGlobal(point));
    return true;
}

} // namespace nuvaro
