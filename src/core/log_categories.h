#pragma once

#include <QLoggingCategory>

// The log categories of the console's lower layers and shared parts; a screen's own category lives beside
// it. Every one is named "nuvaro.<area>", so QT_LOGGING_RULES="nuvaro.*.debug=false" reaches them all.
Q_DECLARE_LOGGING_CATEGORY(lcStore)     // the local store and the journal of held writes
Q_DECLARE_LOGGING_CATEGORY(lcSocket)    // the Socket.IO connection's frames and pings
Q_DECLARE_LOGGING_CATEGORY(lcOutbox)    // messages resent after the service was out of reach
Q_DECLARE_LOGGING_CATEGORY(lcVoice)     // voice recording and playback
Q_DECLARE_LOGGING_CATEGORY(lcInterface) // fonts and page navigation
Q_DECLARE_LOGGING_CATEGORY(lcPush)      // push-token registration
Q_DECLARE_LOGGING_CATEGORY(lcBloc)      // state holders' handlers that threw
