#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace nuvaro {

class InterfaceState;

// A field the user types into (not read-only): what the user chose to type in keeps the focus.
bool takesText(const QWidget *widget);
// Whether the user has the keyboard in a field that takes text other than `field`: what arrives meanwhile
// (an answer of the service, a stream event) leaves it there.
bool typingElsewhere(const QWidget *field);
// The first field of `root`, in the keyboard's order, that takes text; null when it has none.
QWidget *firstTextField(QWidget *root);
// Where the keyboard goes when `root` opens: the field it chose (`chosen`), else its first field that takes
// text, else the first thing the keyboard reaches, else `root` itself. What opens to be filled in is typed
// into at once.
QWidget *openingFocus(QWidget *root, QWidget *chosen);

// Keeps typing in the input the operator last chose, on the wide layout: when a registered input loses the
// keyboard focus to anything but another registered input or a field that takes text, the focus goes
// back to the global one.
class FocusRegistry : public QObject {
    Q_OBJECT
public:
    explicit FocusRegistry(InterfaceState &state, QObject *parent = nullptr);

    QWidget *setGlobalFocous(QWidget *node, const QString &key, bool focusOnThis = true);

    QWidget *globalFocus() const { return m_globalFocus; }
    QWidget *focusNode(const QString &key) const { return m_focusNodes.value(key); }
    // Gives the focus to the global input, if there is one and no other field that takes text holds the
    // focus (the inbox does this each time it is built).
    void focusGlobal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restoreIfUnfocused();
    bool anyRegisteredHasFocus() const;

    InterfaceState &m_state;
    QHash<QString, QPointer<QWidget>> m_focusNodes;
    QPointer<QWidget> m_globalFocus;
};

} // namespace nuvaro
