#pragma once

#include <QWidget>

class QLabel;

namespace nuvaro {

// One figure of a statistics screen: the value in large text over what it counts.
class AnalyticItem : public QWidget {
    Q_OBJECT
public:
    AnalyticItem(const QString &label, const QString &value, QWidget *parent = nullptr);

    QString label() const;
    QString value() const;

private:
    QLabel *m_value;
    QLabel *m_label;
};

} // namespace nuvaro
