#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QMenu;
class QPlainTextEdit;

namespace nuvaro {

class SpellChecking;

// The context menu of a spell-checked editor: over a misspelt word, the editor's own menu is led by up to
// five corrections and "Add to dictionary".
class SpellMenu : public QObject {
    Q_OBJECT
public:
    // Lives as long as the editor.
    static void install(QPlainTextEdit *editor, SpellChecking &spelling);
    // The menu for a point of the editor's viewport; the caller owns it.
    static QMenu *menuAt(QPlainTextEdit *editor, SpellChecking &spelling, QPoint viewportPoint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SpellMenu(QPlainTextEdit *editor, SpellChecking &spelling);

    QPlainTextEdit *m_editor;
    QPointer<SpellChecking> m_spelling;
};

} // namespace nuvaro
