#pragma once

#include <QWidget>

class QLabel;

namespace nuvaro {

// One fact about the visitor: the label, ":" and the value. Values such as addresses and numbers keep
// their own reading order inside a Persian line.
class DataText : public QWidget {
    Q_OBJECT
public:
    DataText(const QString &label, const QString &value, QWidget *parent = nullptr);
    void setValue(const QString &value);
    QString value() const;

private:
    QLabel *m_value;
    QString m_plain;
};

} // namespace nuvaro
