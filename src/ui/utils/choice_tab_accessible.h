#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace nuvaro {

// A choice of a choice bar as a screen reader should know it: a tab, selected when it is the current one,
// pressed to choose it.
class ChoiceTabAccessible : public QAccessibleWidget {
public:
    explicit ChoiceTabAccessible(QAbstractButton *choice);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    QAbstractButton *choice() const;
};

} // namespace nuvaro
