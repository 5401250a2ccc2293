#pragma once

#include <QToolButton>

namespace nuvaro {

class AppLocalizations;

// Whether the operator takes conversations now, beside the connection's state under the list's title: the
// connection can be up while the operator is away, and both are read at a glance. Pressing it switches.
class AvailabilityMark : public QToolButton {
    Q_OBJECT
public:
    AvailabilityMark(const AppLocalizations &texts, QWidget *parent = nullptr);

    void display(bool available);
    bool available() const { return m_available; }

private:
    const AppLocalizations &m_texts;
    bool m_available = false;
};

} // namespace nuvaro
