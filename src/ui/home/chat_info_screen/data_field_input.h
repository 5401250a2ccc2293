#pragma once

#include <QFrame>

class QLineEdit;

namespace nuvaro {

class FocusRegistry;

// A 50-high field of the visitor information: its icon, then the text with the label as placeholder.
// Its focus is registered under the label plus the icon's name, without taking the focus on building.
class DataFieldInput : public QFrame {
    Q_OBJECT
public:
    DataFieldInput(const QString &label, const QString &icon, bool dark, FocusRegistry *focus,
                   QWidget *parent = nullptr);
    QLineEdit *edit() const { return m_edit; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
};

} // namespace nuvaro
