#include "ui/utils/spell_highlighter.h"

#include "ui/utils/spell_checking.h"
#include "ui/utils/theme.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTextDocument>

namespace nuvaro {

SpellHighlighter::SpellHighlighter(QTextDocument *document, SpellChecking &spelling)
    : QSyntaxHighlighter(document)
    , m_spelling(&spelling)
    , m_misspelt(misspeltFormat()) {
    connect(&spelling, &SpellChecking::changed, this, &SpellHighlighter::redraw);
}

// Drawing marks again wraps itself in an edit of the document, which would tell the editor that its text
// changed: screens that follow the text (drafts, typing notices, unsaved-change marks) must not hear of it.
void SpellHighlighter::redraw() {
    const QSignalBlocker quiet(document());
    rehighlight();
}

bool SpellHighlighter::event(QEvent *event) {
    // The first drawing over a document that already holds text arrives as a queued call.
    if (event->type() != QEvent::MetaCall || !document()) return QSyntaxHighlighter::event(event);
    const QSignalBlocker quiet(document());
    return QSyntaxHighlighter::event(event);
}

QTextCharFormat SpellHighlighter::misspeltFormat() {
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    // The same red in light and dark.
    format.setUnderlineColor(Theme::forMode(false).danger());
    return format;
}

void SpellHighlighter::highlightBlock(const QString &text) {
    if (!m_spelling || !m_spelling->active()) return;
    SpellChecker &checker = *m_spelling->checker();
    for (const SpellChecker::Word &word : SpellChecker::words(text)) {
        if (!checker.isCorrect(QStringView(text).mid(word.start, word.length), word.language))
            setFormat(word.start, word.length, m_misspelt);
    }
}

} // namespace nuvaro
