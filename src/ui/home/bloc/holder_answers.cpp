/*
 * Looks an answer up in a hash and works it out only on a miss.
 */
#include "ui/home/bloc/holder_answers.h"

#include "ui/home/conversation_ownership.h"

namespace nuvaro {

bool HolderAnswers::onMeOrWait(const Operator &op, const MWidget &widget, const QString &activeOp) {
    // The key does not name the operator, so another one's answers must go first.
    if (op.au != m_operatorAu) {
        m_answers.clear();
        m_operatorAu = op.au;
    }
    const std::pair<QString, QString> key{widget.au, activeOp};
    const auto known = m_answers.constFind(key);
    if (known != m_answers.constEnd()) return *known;
    // Emptied before the insert, so the size stays within 1024.
    if (m_answers.size() >= kMostRemembered) m_answers.clear();
    const bool answer = holdersOnMeOrWait(op, activeOp, widget);
    m_answers.insert(key, answer);
    return answer;
}

} // namespace nuvaro
