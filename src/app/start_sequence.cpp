/*
 * Prepares the session and the push token through the preference store shared by both steps: one
 * writes the mode and reads the login, the other keeps the last token.
 */
#include "app/start_sequence.h"

#include "app/app_context.h"
#include "app/push_messaging.h"
#include "core/log_categories.h"

namespace nuvaro {

bool StartSequence::prepareSession() {
    m_context.preferences().setString(QStringLiteral("mode"), QStringLiteral("op"));
    const auto session = m_context.operatorRepository().getLogin();
    // A missing session and an empty one both count as signed out.
    return session && !session->isEmpty();
}

void StartSequence::registerPushToken(PushMessaging &push) {
    try {
        PreferenceStore &preferences = m_context.preferences();
        const auto stored = preferences.getString(QStringLiteral("myToken"));
        const QString token = push.getToken();
        // The flag goes up only when the token differs from the stored one; an empty token leaves
        // both keys alone.
        if (!token.isEmpty() && token != stored) {
            preferences.setString(QStringLiteral("myToken"), token);
            preferences.setBool(QStringLiteral("needToSet"), true);
        }
        push.onBackgroundMessage();
    } catch (const std::exception &error) {
        qCInfo(lcPush).noquote() << "push token:" << error.what();
    }
}

} // namespace nuvaro
