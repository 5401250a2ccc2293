#pragma once

#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace nuvaro {

class SpellChecking;

// Underlines the misspelt words of a document with a red wave. The document redraws only the paragraphs an
// edit touched, and the checker remembers each word's result, so a keystroke costs a look-up per word of
// its paragraph, not a dictionary search.
class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // Lives as long as the document.
    SpellHighlighter(QTextDocument *document, SpellChecking &spelling);

    static QTextCharFormat misspeltFormat();

protected:
    void highlightBlock(const QString &text) override;
    bool event(QEvent *event) override;

private:
    void redraw();

    QPointer<SpellChecking> m_spelling;
    QTextCharFormat m_misspelt;
};

} // namespace nuvaro
