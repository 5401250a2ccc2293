/*
 * Turns what fellow operators do in one conversation into two label texts. Every signal from the
 * activity object and every run-out of the timer leads to refresh(), which reads the state afresh,
 * sets the labels and arms the timer again.
 */
#include "ui/home/chat_screen/colleague_awareness.h"

#include "ui/home/bloc/colleague_activity.h"
#include "ui/home/colleague_words.h"

#include <QLabel>

#include <algorithm>

namespace nuvaro {

ColleagueAwareness::ColleagueAwareness(ColleagueActivity *activity, QString conversationAu,
                                       const AppLocalizations &texts, QLabel *headerLine, QLabel *warning,
                                       QObject *parent)
    : QObject(parent)
    , m_activity(activity)
    , m_conversationAu(std::move(conversationAu))
    , m_texts(texts)
    , m_headerLine(headerLine)
    , m_warning(warning) {
    m_typingEnds.setSingleShot(true);
    connect(&m_typingEnds, &QTimer::timeout, this, &ColleagueAwareness::refresh);
    if (m_activity) connect(m_activity, &ColleagueActivity::changed, this, &ColleagueAwareness::refresh);
    refresh();
}

void ColleagueAwareness::refresh() {
    using Colleagues = colleague_words::Colleagues;
    // The activity pointer turns null when its object is destroyed; both lists are then empty, the
    // header line hides and the timer stops.
    const Colleagues viewing = m_activity ? m_activity->viewing(m_conversationAu) : Colleagues{};
    const Colleagues typing = m_activity ? m_activity->typing(m_conversationAu) : Colleagues{};
    const QString line = colleague_words::presenceLine(m_texts, viewing, typing);
    m_headerLine->setText(line);
    m_headerLine->setAccessibleName(line);
    m_headerLine->setVisible(!line.isEmpty());
    if (m_warning) {
        const QString warning = colleague_words::typingWarning(m_texts, typing);
        if (!warning.isEmpty()) m_warning->setText(warning);
        m_warning->setVisible(!warning.isEmpty());
    }
    const std::optional<qint64> ends =
        m_activity ? m_activity->typingEndsAtMs(m_conversationAu) : std::nullopt;
    // An end 90 s away first waits 60 s; refresh() then finds 30 s left and starts the timer
    // again. An end already past waits 0 ms.
    if (ends)
        m_typingEnds.start(int(std::clamp<qint64>(*ends - m_activity->now(), 0, 60000)));
    else
        m_typingEnds.stop();
}

} // namespace nuvaro
