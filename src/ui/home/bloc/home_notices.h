#pragma once

#include <QObject>

namespace nuvaro {

// What the home state holder has to tell the operator besides its states: what the service refused and
// which reads failed, so that the window can say it and offer to try again.
class HomeNotices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // The service did not take a conversation's move to another operator; move mode goes on.
    void moveRefused();
    // An answer typed in a notification could not go: its conversation is no longer in the inbox. The text
    // comes along, so that what the operator typed is not lost.
    void outsideAnswerNotSent(const QString &text);
    // The conversation list could not be read (or was refused), or a conversation that came up on the
    // stream could not be fetched: the stored list is what shows, short of what the service holds.
    void conversationListFailed();
    // The conversation list was read again after a failure.
    void conversationListRead();
};

} // namespace nuvaro
