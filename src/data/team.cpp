/*
 * Converts a team between its record and its JSON object, and supplies the built-in team that
 * WiConfig uses when a configuration names none. Reading and writing use the same five member
 * names, so a change to one side must be made to the other.
 */
#include "data/team.h"

#include "core/random_code.h"

namespace nuvaro {

Team Team::fromJson(const Json &object) {
    Team team;
    team.code = json::requireText(object, "code");
    team.image = json::requireText(object, "image");
    team.title = json::requireText(object, "title");
    team.content = json::requireText(object, "content");
    team.partners = json::requireTextList(object, "partners");
    return team;
}

// Partners stay empty, so the default team lists no operators.
Team Team::defaultTeam() {
    Team team;
    team.code = QStringLiteral("firstDefault");
    // woman, zero-width joiner, laptop
    team.image = convertToString({0xD83D, 0xDC69, 0x200D, 0xD83D, 0xDCBB});
    team.title = QStringLiteral("گفتگوی آنلاین");
    team.content = QStringLiteral("هر سوالی دارید پاسخگو هستیم!");
    return team;
}

Json Team::toJson() const {
    Json object = Json::object();
    object["code"] = code;
    object["image"] = image;
    object["title"] = title;
    object["content"] = content;
    object["partners"] = json::textArray(partners);
    return object;
}

} // namespace nuvaro
