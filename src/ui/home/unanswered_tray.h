#pragma once

#include <QObject>

class QSystemTrayIcon;

namespace nuvaro {

class AppLocalizations;

// The console in the desktop's tray, where there is one: its icon carries the number of unanswered
// conversations, and activating it brings the window to the front.
class UnansweredTray : public QObject {
    Q_OBJECT
public:
    explicit UnansweredTray(const AppLocalizations &texts, QObject *parent = nullptr);

    void setCount(int count);
    int count() const { return m_count; }
    bool available() const { return m_icon != nullptr; }

Q_SIGNALS:
    void raiseRequested();

private:
    void draw();

    const AppLocalizations &m_texts;
    QSystemTrayIcon *m_icon = nullptr;
    int m_count = 0;
};

} // namespace nuvaro
