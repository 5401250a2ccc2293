#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace nuvaro {

// Keeps a screen's editing controls inert while a store runs, with a busy mark beside them, so that no
// edit is taken that the store under way would leave out. The focus goes back where it was afterwards,
// unless the user moved it meanwhile.
class SavingLock {
public:
    SavingLock() = default;
    SavingLock(QList<QWidget *> controls, QWidget *mark);

    void setSaving(bool saving);
    bool isSaving() const { return m_saving; }

private:
    bool holdsFocus() const;

    QList<QPointer<QWidget>> m_controls;
    QPointer<QWidget> m_mark;
    bool m_saving = false;
    QPointer<QWidget> m_focusBefore;  // a control that had the focus when the store started
    QPointer<QWidget> m_focusMovedTo; // where the toolkit put it as that control went inert
};

} // namespace nuvaro
