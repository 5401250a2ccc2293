#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QLabel;

namespace nuvaro {

class AppLocalizations;
class ColleagueActivity;

// Keeps the chat's two colleague lines current: the header's "Sara is viewing" / "Sara is typing…" and the
// warning above the reply field while a colleague typed here lately. The warning goes by itself when the
// typing grows old; it never stands in the way of sending. Without a warning line only the header tells.
class ColleagueAwareness : public QObject {
    Q_OBJECT
public:
    ColleagueAwareness(ColleagueActivity *activity, QString conversationAu, const AppLocalizations &texts,
                       QLabel *headerLine, QLabel *warning, QObject *parent);

    void refresh();
    bool waitsForTypingToEnd() const { return m_typingEnds.isActive(); }

private:
    QPointer<ColleagueActivity> m_activity;
    QString m_conversationAu;
    const AppLocalizations &m_texts;
    QLabel *m_headerLine;
    QLabel *m_warning;
    QTimer m_typingEnds;
};

} // namespace nuvaro
