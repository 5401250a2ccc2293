/*
 * Defines the mail screen's two requests: load the values, or store new ones.
 */
#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

struct MailScreenLoadRequest {};
struct MailScreenSet {
    bool on = false;
    QString title;
    QString text;
};

using MailScreenEvent = std::variant<MailScreenLoadRequest, MailScreenSet>;

} // namespace nuvaro
