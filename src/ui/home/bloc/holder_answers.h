#pragma once

#include "data/m_widget.h"
#include "data/operator.h"

#include <QHash>
#include <QString>

#include <utility>

namespace nuvaro {

// Whether a conversation is on the signed-in operator or waits for them, remembered by widget and holder
// list. The stream asks it of every message, and an inbox holds only a few distinct holder lists, so each is
// read once instead of once a message. A widget's departments and rules do not change while it is known;
// another operator starts afresh.
class HolderAnswers {
public:
    bool onMeOrWait(const Operator &op, const MWidget &widget, const QString &activeOp);
    int remembered() const { return static_cast<int>(m_answers.size()); }

private:
    // Far more than an inbox's holder lists; an odd stream of unique ones only starts the memory again.
    static constexpr int kMostRemembered = 1024;

    QString m_operatorAu;
    QHash<std::pair<QString, QString>, bool> m_answers; // (widget au, active-op) -> answer
};

} // namespace nuvaro
