/*
 * Reads an article with its elements from JSON and writes it back, element order kept.
 */
#include "data/help_qustion.h"

namespace nuvaro {

HelpQustion HelpQustion::fromJson(const Json &object) {
    HelpQustion question;
    question.code = json::requireText(object, "code");
    question.title = json::requireText(object, "title");
    for (const Json &item : json::requireArray(object, "elements"))
        question.elements.append(HelpElement::fromJson(item));
    return question;
}

// widgetAu is left out here but counts in operator==, so an article carrying one differs from
// itself after being written and reread.
Json HelpQustion::toJson() const {
    Json object = Json::object();
    object["code"] = code;
    object["title"] = title;
    Json list = Json::array();
    for (const HelpElement &element : elements)
        list.push_back(element.toJson());
    object["elements"] = std::move(list);
    return object;
}

} // namespace nuvaro
