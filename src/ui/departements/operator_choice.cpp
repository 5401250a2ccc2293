#include "ui/departements/operator_choice.h"

namespace nuvaro {

OperatorChoice::OperatorChoice(QStringList partners, QStringList members)
    : m_members(std::move(members))
    , m_chosen(std::move(partners))
    , m_all(m_chosen.isEmpty()) {
    settle();
}

QSet<QString> OperatorChoice::chosen() const {
    return QSet<QString>(m_chosen.cbegin(), m_chosen.cend());
}

void OperatorChoice::toggleAll() {
    m_all = !m_all;
    m_chosen.clear();
}

// Unticking one of "all" leaves every other operator chosen.
void OperatorChoice::toggle(const QString &au) {
    if (m_all) {
        m_all = false;
        m_chosen = m_members;
    }
    if (m_chosen.contains(au))
        m_chosen.removeAll(au);
    else
        m_chosen.append(au);
    settle();
}

// Choosing every operator one by one is the same as choosing all of them.
void OperatorChoice::settle() {
    if (!m_members.isEmpty() && m_chosen.size() >= m_members.size()) {
        m_all = true;
        m_chosen.clear();
    }
}

} // namespace nuvaro
