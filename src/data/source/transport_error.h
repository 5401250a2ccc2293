#pragma once

#include <QString>

#include <stdexcept>

namespace nuvaro {

// The service could not be reached or answered with an HTTP failure. The text names the path only: never
// a query, a parameter or a password.
class TransportError : public std::runtime_error {
public:
    explicit TransportError(const QString &what)
        : std::runtime_error(what.toStdString()) {}
};

} // namespace nuvaro
