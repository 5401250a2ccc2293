/*
 * Holds the single definition of each declared category, which the sources that log to it link
 * against.
 */
#include "core/log_categories.h"

Q_LOGGING_CATEGORY(lcStore, "nuvaro.store")
Q_LOGGING_CATEGORY(lcSocket, "nuvaro.socket")
Q_LOGGING_CATEGORY(lcOutbox, "nuvaro.outbox")
Q_LOGGING_CATEGORY(lcVoice, "nuvaro.voice")
Q_LOGGING_CATEGORY(lcInterface, "nuvaro.ui")
Q_LOGGING_CATEGORY(lcPush, "nuvaro.push")
Q_LOGGING_CATEGORY(lcBloc, "nuvaro.bloc")
