#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace nuvaro {

class InterfaceState;

// A field the user types into (not read-only): what the user chose to type in keeps the focus.
bool takesText(const QWidget *widget);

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
