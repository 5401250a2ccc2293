#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace nuvaro {

class BoxBase;
class WidgetRepository;

// The listeners manager: one shared visitor box for the app and an ordered list of jobs, each run on every
// change of the box unless the jobs are paused (the conversation list pauses them around its own batches).
class ViListListeners : public QObject {
    Q_OBJECT
public:
    using Job = std::function<void()>;

    using QObject::QObject;

    // Opens the shared box once and listens to it.
    void initViListBox(WidgetRepository &widgets);
    // Registers a job under a tag; a tag that is already registered keeps its first job.
    void addListenerToViList(const QString &tag, Job job);
    void deleteViListListener(const QString &tag);

    // A change that came while the jobs were paused runs them once the pause ends, so that no list misses
    // the last change of a busy second.
    void setJobsPaused(bool paused);
    bool jobsPaused() const { return m_paused; }
    bool isOpen() const { return m_box != nullptr; }
    QStringList tags() const;

private:
    void runJobs();

    struct Entry {
        QString tag;
        Job job;
    };
    QPointer<BoxBase> m_box;
    QList<Entry> m_jobs;
    bool m_paused = false;
    bool m_missed = false;
};

} // namespace nuvaro
