#pragma once

#include <QObject>
#include <QString>

namespace nuvaro {

// The untyped face of a box: its name and its change notification.
class BoxBase : public QObject {
    Q_OBJECT
public:
    explicit BoxBase(QString name)
        : m_name(std::move(name)) {}
    const QString &name() const { return m_name; }
    virtual int typeId() const = 0;

Q_SIGNALS:
    void changed();

private:
    QString m_name;
};

} // namespace nuvaro
