#pragma once

#include "data/json.h"
#include "data/m_stream.h"

#include <QLoggingCategory>

#include <optional>

namespace nuvaro {

class Envelope;

Q_DECLARE_LOGGING_CATEGORY(lcStream)

// Reads the payload of a socket "message" event, the JSON text of {"data": <stream event>}. Events marked
// plain ("node": "true") are read as they are; all others, and plain ones that do not read, are deciphered
// first. Nothing that fails to read escapes: the event is dropped.
std::optional<MStream> decodeStreamEvent(const Json &payload, const Envelope &envelope);

} // namespace nuvaro
