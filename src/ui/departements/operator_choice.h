#pragma once

#include <QSet>
#include <QStringList>

namespace nuvaro {

// Which operators answer in a department: every operator of the widget (kept as an empty list, so that
// operators added later answer too), or the chosen ones.
class OperatorChoice {
public:
    // `partners`: the department's operators, empty for all; `members`: the widget's operators in list order.
    OperatorChoice(QStringList partners, QStringList members);

    bool all() const { return m_all; }
    bool isChecked(const QString &au) const { return m_all || m_chosen.contains(au); }
    QSet<QString> chosen() const;
    // What the department keeps: empty when every operator answers.
    QStringList partners() const { return m_all ? QStringList() : m_chosen; }

    void toggleAll();
    void toggle(const QString &au);

private:
    void settle();

    QStringList m_members;
    QStringList m_chosen;
    bool m_all = false;
};

} // namespace nuvaro
