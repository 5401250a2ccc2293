/*
 * Runs tagged jobs whenever the visitors box reports a change. Changes that arrive while the jobs
 * are paused collapse into a single run when the pause ends.
 */
#include "data/repository/vi_list_listeners.h"

#include "data/repository/widget_repository.h"

namespace nuvaro {

void ViListListeners::initViListBox(WidgetRepository &widgets) {
    // Later calls do nothing, so the signal is connected once and a change does not run the jobs
    // twice.
    if (m_box) return;
    m_box = &widgets.getVisitorsBox();
    connect(m_box, &BoxBase::changed, this, &ViListListeners::runJobs);
}

void ViListListeners::addListenerToViList(const QString &tag, Job job) {
    // A tag already registered keeps its first job; to replace it, delete the tag first.
    for (const Entry &entry : m_jobs) {
        if (entry.tag == tag) return;
    }
    m_jobs.append({tag, std::move(job)});
}

void ViListListeners::deleteViListListener(const QString &tag) {
    m_jobs.removeIf([&tag](const Entry &entry) { return entry.tag == tag; });
}

QStringList ViListListeners::tags() const {
    QStringList list;
    for (const Entry &entry : m_jobs)
        list.append(entry.tag);
    return list;
}

void ViListListeners::setJobsPaused(bool paused) {
    m_paused = paused;
    if (!paused && m_missed) runJobs();
}

void ViListListeners::runJobs() {
    if (m_paused) {
        m_missed = true;
        return;
    }
    // Cleared before the jobs run, so a change missed because a job pauses the listeners stays
    // recorded.
    m_missed = false;
    // A job may add or remove listeners; run the ones registered when the change came.
    const QList<Entry> jobs = m_jobs;
    for (const Entry &entry : jobs)
        entry.job();
}

} // namespace nuvaro
