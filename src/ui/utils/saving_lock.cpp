#include "ui/utils/saving_lock.h"

#include <QApplication>

namespace nuvaro {

SavingLock::SavingLock(QList<QWidget *> controls, QWidget *mark)
    : m_mark(mark) {
    for (QWidget *control : controls)
        m_controls.append(control);
    if (m_mark) m_mark->hide();
}

bool SavingLock::holdsFocus() const {
    const QWidget *focused = QApplication::focusWidget();
    for (const QPointer<QWidget> &control : m_controls) {
        if (control && focused && (focused == control || control->isAncestorOf(focused))) return true;
    }
    return false;
}

void SavingLock::setSaving(bool saving) {
    if (saving == m_saving) return;
    m_saving = saving;
    if (saving) m_focusBefore = holdsFocus() ? QApplication::focusWidget() : nullptr;
    for (const QPointer<QWidget> &control : m_controls) {
        if (control) control->setEnabled(!saving);
    }
    if (m_mark) m_mark->setVisible(saving);
    if (saving) {
        m_focusMovedTo = m_focusBefore ? QApplication::focusWidget() : nullptr;
        return;
    }
    const QWidget *focused = QApplication::focusWidget();
    if (m_focusBefore && (!focused || focused == m_focusMovedTo))
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    m_focusBefore = nullptr;
    m_focusMovedTo = nullptr;
}

} // namespace nuvaro
