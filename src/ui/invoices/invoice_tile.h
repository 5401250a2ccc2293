#pragma once

#include <QFrame>

class QLabel;

namespace nuvaro {

// A figure of a plan or an invoice in a rounded tile: what it is, small, over its value.
class InvoiceTile : public QFrame {
    Q_OBJECT
public:
    InvoiceTile(const QString &title, const QString &value, bool dark, QWidget *parent = nullptr);

    void setValue(const QString &value);
    QLabel *valueLabel() const { return m_value; }

private:
    QLabel *m_value;
};

} // namespace nuvaro
