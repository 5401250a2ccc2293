#pragma once

#include <QLoggingCategory>
#include <QObject>

namespace nuvaro {

Q_DECLARE_LOGGING_CATEGORY(lcStart)

// Says once, under nuvaro.start, when the conversation list was first painted with conversations in it, as a
// time of the system's monotonic clock: a start can then be timed from outside, from the moment the process
// was launched. The line is off unless asked for; while it is off nothing is watched, so an ordinary start
// pays nothing for it.
class InboxPaintReport : public QObject {
public:
    // The object name the inbox gives its conversation list.
    static constexpr const char *kListName = "chatList";

    InboxPaintReport();
    ~InboxPaintReport() override;
    InboxPaintReport(const InboxPaintReport &) = delete;
    InboxPaintReport &operator=(const InboxPaintReport &) = delete;

    // Whether it is still waiting for that first paint.
    bool isWatching() const { return m_watching; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stopWatching();

    bool m_watching = false;
};

} // namespace nuvaro
