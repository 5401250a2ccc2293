#include "app/service_outcome_notice.h"

#include "core/connection_notice.h"

#include <QPointer>

namespace nuvaro {

bool refusalSaidByItsScreen(const QString &path) {
    static const QStringList kOwnWords = {
        // The sign-in screens say why: a wrong password, a mail already taken, a wrong code.
        QStringLiteral("sign/"),
        // An account without a plan is answered "No plan": the wallet shows that there is none.
        QStringLiteral("invoice/get-remaining.php"),
        // The deletion screen asks again while the service is not ready to delete.
        QStringLiteral("wi/delete.php"),
    };
    for (const QString &prefix : kOwnWords) {
        if (path.startsWith(prefix)) return true;
    }
    return false;
}

void reportServiceOutcomes(HttpServiceClient &client, ConnectionNotice &notice) {
    QPointer<ConnectionNotice> target(&notice);
    client.watchOutcomes([target](const QString &path, HttpServiceClient::Outcome outcome) {
        if (!target) return;
        switch (outcome) {
        case HttpServiceClient::Outcome::Taken:
            return;
        case HttpServiceClient::Outcome::Refused:
            if (!refusalSaidByItsScreen(path)) target->refused(path);
            return;
        case HttpServiceClient::Outcome::Failed:
            target->report(path);
            return;
        }
    });
}

} // namespace nuvaro
