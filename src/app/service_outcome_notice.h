#pragma once

#include "data/source/http_service_client.h"

namespace nuvaro {

class ConnectionNotice;

// The one path by which the operator learns that the service refused something: every request of the
// client is watched, so no screen can leave a refusal, or a stored file that could not be read, unsaid. The
// few operations whose screens say their refusal in their own words are left to them. Failures that reach
// a state holder as TransportError are reported by the state holder's base.
void reportServiceOutcomes(HttpServiceClient &client, ConnectionNotice &notice);

// Whether a refusal of this operation is said by its own screen rather than by the window's notice.
bool refusalSaidByItsScreen(const QString &path);

} // namespace nuvaro
