/*
 * Supplies the text, accessible text and operator pictures of each assignment rule, computed from
 * the stored row whenever a view asks. Picture addresses also depend on the memberships, which are
 * set separately from the rows and refresh the rows already shown.
 */
#include "ui/asign/asign_list_model.h"

#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "ui/asign/operator_faces.h"

namespace nuvaro {

AsignListModel::AsignListModel(const AppLocalizations &texts, QUrl serviceBase, QObject *parent)
    : KeyedListModel(parent)
    , m_texts(texts)
    , m_serviceBase(std::move(serviceBase)) {}

QString AsignListModel::conditionText(const AppLocalizations &texts, const QString &code) {
    if (code == QLatin1String("contains")) return texts.asContains();
    if (code == QLatin1String("equals")) return texts.asEquals();
    return {};
}

QVariant AsignListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Asign &rule = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The value is isolated so that a left-to-right address keeps its order beside a
        // right-to-left condition; the accessible text below goes without the isolation.
        return conditionText(m_texts, rule.code) + u' ' + isolateFirstStrong(rule.value);
    case Qt::AccessibleTextRole:
        return conditionText(m_texts, rule.code) + u' ' + rule.value;
    case TagRole:
        return rule.tag;
    case FacesRole:
        return QVariant::fromValue(operatorFaceAddresses(rule.operators, m_memberships, m_serviceBase));
    case AllOperatorsRole:
        // A rule that names no operators stands for all of them.
        return rule.operators.isEmpty();
    default:
        return {};
    }
}

void AsignListModel::setMemberships(const QList<Di> &memberships) {
    if (memberships == m_memberships) return;
    m_memberships = memberships;
    // Only the pictures depend on memberships. The guard matters because an empty model has no
    // last row to name.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1), {FacesRole});
}

} // namespace nuvaro
