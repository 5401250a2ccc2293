#include "ui/utils/focus_registry.h"

#include "app/interface_state.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace nuvaro {

// What the user clicked or tabbed into to type there: taking the focus from it would send the typing to
// another field, and what was meant as a reply would be stored as something else. A view holding text the
// user marked to copy ("selectsText") keeps the focus the same way, or Ctrl+C would reach another field.
bool takesText(const QWidget *widget) {
    if (widget->property("selectsText").toBool()) return true;
    if (const auto *line = qobject_cast<const QLineEdit *>(widget)) return !line->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget)) return !plain->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(widget)) return !rich->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget)) return !spin->isReadOnly();
    return widget->testAttribute(Qt::WA_InputMethodEnabled);
}

bool typingElsewhere(const QWidget *field) {
    const QWidget *focused = QApplication::focusWidget();
    return focused && focused != field && takesText(focused);
}

namespace {

bool reachable(const QWidget *widget, const QWidget *root) {
    return root->isAncestorOf(widget) && widget->isVisibleTo(root) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus);
}

// Walks the keyboard's order within `root` until `wanted` says stop.
template <class Wanted>
QWidget *firstReachable(QWidget *root, Wanted wanted) {
    for (QWidget *next = root->nextInFocusChain(); next && next != root; next = next->nextInFocusChain()) {
        if (reachable(next, root) && wanted(next)) return next;
    }
    return nullptr;
}

// Calls back once the mouse button now held is let go, after the release has reached what was pressed.
class ReleaseWatch : public QObject {
public:
    ReleaseWatch(QObject *owner, std::function<void()> then)
        : QObject(owner)
        , m_then(std::move(then)) {
        setObjectName(kReleaseWatchName);
        QCoreApplication::instance()->installEventFilter(this);
    }

    static constexpr const char *kReleaseWatchName = "focusReleaseWatch";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonRelease && !m_done) {
            m_done = true;
            setObjectName(QString()); // a press from now on gets a watch of its own
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, parent(), m_then);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_then;
    bool m_done = false;
};

} // namespace

QWidget *firstTextField(QWidget *root) {
    return firstReachable(root, [](const QWidget *widget) { return takesText(widget); });
}

QWidget *openingFocus(QWidget *root, QWidget *chosen) {
    if (chosen && reachable(chosen, root)) return chosen;
    if (QWidget *field = firstTextField(root)) return field;
    if (QWidget *any = firstReachable(root, [](const QWidget *) { return true; })) return any;
    return root;
}

FocusRegistry::FocusRegistry(InterfaceState &state, QObject *parent)
    : QObject(parent)
    , m_state(state) {}

QWidget *FocusRegistry::setGlobalFocous(QWidget *node, const QString &key, bool focusOnThis) {
    if (m_state.narrowLayout() || !node) return node;
    m_focusNodes.insert(key, node);
    if (focusOnThis) m_globalFocus = node;
    node->installEventFilter(this);
    return node;
}

void FocusRegistry::focusGlobal() {
    if (!m_globalFocus || typingElsewhere(m_globalFocus)) return;
    m_globalFocus->setFocus(Qt::OtherFocusReason);
}

bool FocusRegistry::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn && !m_state.narrowLayout()) {
        m_globalFocus = qobject_cast<QWidget *>(watched);
    } else if (event->type() == QEvent::FocusOut) {
        // Moving on with Tab is the keyboard's way through a screen: only a click elsewhere brings the
        // focus back, or a button would be out of the keyboard's reach.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            return QObject::eventFilter(watched, event);
        // The new focus is settled only after this event; look once it is.
        QTimer::singleShot(0, this, &FocusRegistry::restoreIfUnfocused);
    }
    return QObject::eventFilter(watched, event);
}

bool FocusRegistry::anyRegisteredHasFocus() const {
    for (const QPointer<QWidget> &node : m_focusNodes) {
        if (node && node->hasFocus()) return true;
    }
    return false;
}

void FocusRegistry::restoreIfUnfocused() {
    // A press moves the focus to the button pressed; taking it back before the release lifts the button
    // and its click is lost. Look again once it is let go.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        if (!findChild<QObject *>(QLatin1String(ReleaseWatch::kReleaseWatchName), Qt::FindDirectChildrenOnly))
            new ReleaseWatch(this, [this] { restoreIfUnfocused(); });
        return;
    }
    if (anyRegisteredHasFocus() || !m_globalFocus || !m_globalFocus->isVisible()) return;
    // Another window (a dialog) holding the focus keeps it, and so does any field that takes text.
    const QWidget *focused = QApplication::focusWidget();
    if (focused && (focused->window() != m_globalFocus->window() || takesText(focused))) return;
    m_globalFocus->setFocus(Qt::OtherFocusReason);
}

} // namespace nuvaro
