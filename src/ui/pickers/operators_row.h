#pragma once

#include "data/di.h"

#include <QPushButton>

class QLabel;

namespace nuvaro {

class MaterialIcon;
class UiContext;

// The row that shows who something goes to, and opens the operators chooser when pressed: the pictures of
// the first three chosen operators, or a person and "All Operators" when none is chosen.
class OperatorsRow : public QPushButton {
    Q_OBJECT
public:
    OperatorsRow(UiContext &context, const QString &allText, const QString &operatorsText, int faceSize,
                 bool dark, QWidget *parent);

    void setOperators(const QStringList &operators, const QList<Di> &memberships);
    bool showsAll() const { return m_operators.isEmpty(); }

private:
    void refresh();

    UiContext &m_context;
    int m_faceSize;
    bool m_dark;
    QStringList m_operators;
    QList<Di> m_memberships;
    QLabel *m_faces;
    QLabel *m_person;
    QLabel *m_all;
    MaterialIcon *m_chevron;
};

} // namespace nuvaro
