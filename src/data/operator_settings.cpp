/*
 * Reads and writes the operator's preferences, which travel as JSON text inside the operator
 * record. Reading starts from the struct's defaults and replaces only what is usable, so one bad
 * member does not cost the others.
 */
#include "data/operator_settings.h"

#include "core/integer_text.h"

#include <limits>

namespace nuvaro {
namespace {

// Sounds are stored as text: "12" is accepted, while a JSON number 12 leaves the default in
// `sound`.
void readSound(const Json &object, const char *member, int &sound) {
    const auto found = object.find(member);
    if (found == object.end() || !found->is_string()) return;
    // The range is checked on the wider value, before the cast to int could change it.
    const auto value = parseInteger(QString::fromStdString(found->get_ref<const std::string &>()));
    if (value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max())
        sound = static_cast<int>(*value);
}

// Only the text "false" switches off; a missing member, another text or a JSON boolean gives true,
// the same as the default.
bool readSwitch(const Json &object, const char *member) {
    const auto found = object.find(member);
    return !(found != object.end() && found->is_string() && found->get_ref<const std::string &>() == "false");
}

} // namespace

OperatorSettings OperatorSettings::fromText(const QString &text) {
    OperatorSettings settings;
    const auto parsed = json::tryParse(text);
    if (!parsed || !parsed->is_object()) return settings;
    const Json &object = *parsed;
    readSound(object, "newMessageSound", settings.newMessageSound);
    readSound(object, "newMessageFromVisitorSound", settings.newMessageFromVisitorSound);
    readSound(object, "newMessageInConversation", settings.newMessageInConversation);
    settings.notifWaiting = readSwitch(object, "notifWaiting");
    settings.notifForMe = readSwitch(object, "notifForMe");
    const auto tokens = object.find("tokens");
    if (tokens != object.end() && tokens->is_array()) {
        try {
            settings.tokens = json::textList(*tokens, "tokens");
        } catch (const RecordError &) {
            // a list with something other than texts keeps the default, like any other unreadable member
        }
    }
    return settings;
}

Json OperatorSettings::toJson() const {
    Json object = Json::object();
    // Written as text, 9 as "9", because readSound skips JSON numbers.
    object["newMessageSound"] = QString::number(newMessageSound);
    object["newMessageFromVisitorSound"] = QString::number(newMessageFromVisitorSound);
    object["newMessageInConversation"] = QString::number(newMessageInConversation);
    object["notifWaiting"] = json::flagText(notifWaiting);
    object["notifForMe"] = json::flagText(notifForMe);
    object["tokens"] = json::textArray(tokens);
    return object;
}

QString OperatorSettings::toText() const {
    return json::dump(toJson());
}

} // namespace nuvaro
