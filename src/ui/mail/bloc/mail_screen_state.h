#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

struct MailScreenInitial {};
// What the service holds for the widget, and the store that may be running on top of it.
struct MailScreenLoaded {
    bool on = false;
    QString title;
    QString text;
    bool saving = false;
    bool storeFailed = false; // the last store was not taken; the values above are still the service's

    friend bool operator==(const MailScreenLoaded &, const MailScreenLoaded &) = default;
};
// The widget could not be fetched; the screen offers to try again.
struct MailScreenLoadFailed {};

using MailScreenState = std::variant<MailScreenInitial, MailScreenLoaded, MailScreenLoadFailed>;

} // namespace nuvaro
