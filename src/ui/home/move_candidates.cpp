/*
 * Filters the widget's members into a fresh list, then reorders it by looking the department code
 * up in the widget's configuration.
 */
#include "ui/home/move_candidates.h"

#include <algorithm>

namespace nuvaro {
namespace {

QStringList departmentOperators(const MWidget &widget, const QString &code) {
    for (const Team &team : widget.config.departements) {
        // A matching team ends the search even with no partners, so the rules are not consulted.
        if (team.code == code) return team.partners;
    }
    for (const Asign &rule : widget.config.asigns) {
        if (rule.tag == code) return rule.operators;
    }
    return {};
}

} // namespace

QList<Di> moveCandidates(const QList<Di> &widgetMembers, const MWidget *widget, const QString &departmentCode,
                         const QString &ownAu) {
    QList<Di> candidates;
    QStringList seen;
    for (const Di &member : widgetMembers) {
        // Of repeated operators, the first entry stays.
        if (member.opAu == ownAu || seen.contains(member.opAu)) continue;
        seen.append(member.opAu);
        candidates.append(member);
    }
    const QStringList first = widget ? departmentOperators(*widget, departmentCode) : QStringList();
    // Stable, so membership order survives: A, B, C with C listed gives C, A, B.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [&](const Di &member) { return first.contains(member.opAu); });
    return candidates;
}

} // namespace nuvaro
