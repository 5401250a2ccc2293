/*
 * Builds a visitor from the service's JSON object, nested page views included. Required texts are
 * copied as they come, while name, phone and mail first pass through a filter that turns empty
 * text into an absent value. Typing state, current page and the unread mark are not read here and
 * keep their defaults.
 */
#include "data/visitor.h"

namespace nuvaro {
namespace {

// The service sends "" for details the visitor never gave; they read as absent.
std::optional<QString> nonEmptyText(const Json &object, const char *member) {
    auto value = json::optionalText(object, member);
    if (value && value->isEmpty()) return std::nullopt;
    return value;
}

} // namespace

Visitor Visitor::fromJson(const Json &object) {
    Visitor visitor;
    visitor.id = json::requireText(object, "id");
    visitor.au = json::requireText(object, "au");
    visitor.widgetAu = json::requireText(object, "widget-au");
    visitor.name = nonEmptyText(object, "name");
    visitor.phone = nonEmptyText(object, "phone");
    visitor.mail = nonEmptyText(object, "mail");
    visitor.descr = json::requireText(object, "descr");
    visitor.tags = json::requireText(object, "tags");
    visitor.ip = json::requireText(object, "ip");
    visitor.os = json::requireText(object, "os");
    visitor.browser = json::requireText(object, "browser");
    visitor.activeOp = json::requireText(object, "active-op");
    // Read without nonEmptyText, so an empty text here stays a present, empty value.
    visitor.lastMessageTs = json::optionalText(object, "last-message-ts");
    visitor.lastMessage = json::optionalText(object, "last-message");
    visitor.lastAction = json::requireText(object, "last-action");
    // A missing member leaves visits unset, while [] gives a present but empty list; callers can
    // tell the two apart.
    if (json::has(object, "visits")) {
        QList<Visit> visits;
        for (const Json &item : json::requireArray(object, "visits"))
            visits.append(Visit::fromJson(item));
        visitor.visits = std::move(visits);
    }
    return visitor;
}

} // namespace nuvaro
