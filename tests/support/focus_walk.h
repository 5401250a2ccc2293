#pragma once

#include "ui/utils/focus_registry.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <optional>

namespace nuvaro::test {

// The spin box (a number or a time) that the widget is, or is the line of.
inline const QAbstractSpinBox *spinOf(const QWidget *widget) {
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget)) return spin;
    return qobject_cast<const QAbstractSpinBox *>(widget->parentWidget());
}

// Where a user can reach with the keyboard inside `root`: shown, enabled, taking Tab, and holding the focus
// itself rather than handing it on (a spin box hands it to its line).
inline bool keyboardReaches(const QWidget *widget, const QWidget *root) {
    return (widget == root || root->isAncestorOf(widget)) && widget->isVisibleTo(root) &&
           widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// The fields of `root` that take typing, in the keyboard's order. A view that only holds a marked
// selection keeps the focus too, but nothing is typed into it: a click there drops the mark by design.
inline QList<QWidget *> textFieldsOf(QWidget *root) {
    QList<QWidget *> fields;
    for (QWidget *next = root->nextInFocusChain(); next && next != root; next = next->nextInFocusChain()) {
        const bool typedInto = takesText(next) && !next->property("selectsText").toBool();
        if (keyboardReaches(next, root) && typedInto && !fields.contains(next)) fields.append(next);
    }
    return fields;
}

// What the keyboard reaches just before `field` in its window, or none.
inline QWidget *keyboardBefore(QWidget *field) {
    QWidget *window = field->window();
    for (QWidget *previous = field->previousInFocusChain(); previous && previous != field;
         previous = previous->previousInFocusChain()) {
        if (previous != window && keyboardReaches(previous, window)) return previous;
    }
    return nullptr;
}

inline QString fieldText(const QWidget *field) {
    if (const auto *line = qobject_cast<const QLineEdit *>(field)) return line->text();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(field)) return plain->toPlainText();
    if (const auto *rich = qobject_cast<const QTextEdit *>(field)) return rich->toPlainText();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(field)) return spin->text();
    return QString();
}

// A character the field accepts: a digit where only numbers go, a Latin letter where only Latin text goes
// (mail, passwords), else a Persian letter.
inline QString letterFor(const QWidget *field) {
    const auto *line = qobject_cast<const QLineEdit *>(field);
    if ((line && line->validator()) || spinOf(field)) return QStringLiteral("7");
    constexpr Qt::InputMethodHints latin =
        Qt::ImhEmailCharactersOnly | Qt::ImhLatinOnly | Qt::ImhUrlCharactersOnly | Qt::ImhHiddenText;
    if (field->inputMethodHints() & latin) return QStringLiteral("a");
    return QString::fromUtf8("ب");
}

// The text the field should hold once `letter` is typed where its cursor stands, replacing its selection;
// none when the field has no room for it.
inline std::optional<QString> afterTyping(const QWidget *field, const QString &letter) {
    if (const auto *line = qobject_cast<const QLineEdit *>(field)) {
        QString text = line->text();
        const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        const int length = line->hasSelectedText() ? int(line->selectedText().size()) : 0;
        text.replace(start, length, letter);
        if (text.size() > line->maxLength()) return std::nullopt;
        return text;
    }
    const QPlainTextEdit *plain = qobject_cast<const QPlainTextEdit *>(field);
    const QTextEdit *rich = qobject_cast<const QTextEdit *>(field);
    if (!plain && !rich) return std::nullopt;
    const QTextCursor cursor = plain ? plain->textCursor() : rich->textCursor();
    QString text = plain ? plain->toPlainText() : rich->toPlainText();
    text.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), letter);
    return text;
}

// Lets whatever was put off run: the registry's deferred look at the focus, redraws, queued signals.
inline void settle() {
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QTest::qWait(0);
}

// Types as the keyboard does: into whatever holds the focus (non-Latin text needs a key without a code).
inline void typeIntoFocus(const QString &text) {
    QWidget *focused = QApplication::focusWidget();
    if (focused) QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, text, Qt::NoModifier);
}

inline QString describe(const QWidget *widget) {
    if (!widget) return QStringLiteral("nothing");
    const QString name = widget->objectName().isEmpty() ? widget->accessibleName() : widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : u' ' + name);
}

// Types into the field that holds the focus, then checks that the field kept the focus and got the letter;
// what went wrong, or "".
inline QString typeAndCheck(QWidget *field, const QString &how) {
    settle();
    if (!field->hasFocus())
        return how + QStringLiteral(" into ") + describe(field) + QStringLiteral(": the focus went to ") +
               describe(QApplication::focusWidget());
    const QString letter = letterFor(field);
    // A spin box takes only what makes a value of its range; the focus is what counts there.
    const std::optional<QString> expected = spinOf(field) ? std::nullopt : afterTyping(field, letter);
    const QString before = fieldText(field);
    typeIntoFocus(letter);
    settle();
    if (!field->hasFocus())
        return how + QStringLiteral(" into ") + describe(field) +
               QStringLiteral(", typed: the focus went to ") + describe(QApplication::focusWidget());
    if (expected && fieldText(field) != *expected)
        return how + QStringLiteral(" into ") + describe(field) + QStringLiteral(": the letter was lost (") +
               before + QStringLiteral(" -> ") + fieldText(field) + u')';
    return QString();
}

// Clicks into the field where a user would: in the text area of a scrolled editor.
inline QString clickAndType(QWidget *field) {
    QWidget *target = field;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(field)) target = area->viewport();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    return typeAndCheck(field, QStringLiteral("click"));
}

// Presses Tab in `from` until the keyboard leaves it: Tab goes first through the parts of some fields (a
// time's hours and minutes, a text's links). Whether it left.
inline bool tabOutOf(QWidget *from) {
    from->setFocus(Qt::TabFocusReason);
    settle();
    for (int presses = 0; presses < 8 && from->hasFocus(); ++presses) {
        QTest::keyClick(from, Qt::Key_Tab);
        settle();
    }
    return !from->hasFocus();
}

// Reaches the field with Tab from what comes before it ("" also when nothing comes before), and leaves it
// with Tab: a multi-line field that kept Tab as a character would hold the keyboard.
inline QString tabAndType(QWidget *field) {
    if (QWidget *before = keyboardBefore(field)) {
        if (!tabOutOf(before)) return QStringLiteral("Tab does not leave ") + describe(before);
        if (QString escape = typeAndCheck(field, QStringLiteral("Tab")); !escape.isEmpty()) return escape;
    }
    return tabOutOf(field) ? QString() : QStringLiteral("Tab does not leave ") + describe(field);
}

// Clicks into the field and types, lets `meanwhile` happen (what arrives while the user types; false when it
// did not arrive), and types again: what went wrong, or "".
inline QString clickAndTypeWhile(QWidget *field, const std::function<bool()> &meanwhile) {
    QString escape = clickAndType(field);
    if (escape.isEmpty() && !meanwhile())
        escape = QStringLiteral("what should have arrived meanwhile did not");
    if (escape.isEmpty()) escape = typeAndCheck(field, QStringLiteral("meanwhile"));
    return escape;
}

} // namespace nuvaro::test
