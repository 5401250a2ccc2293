/*
 * Converts a widget configuration between its JSON text and the WiConfig fields. Reading starts
 * from the struct's defaults, lays the given members over them and keeps members with unknown
 * names in otherMembers; writing puts out the known members first and then the kept ones. The
 * reader, the writer and kKnownMembers have to name the same members, so a new field means a
 * change in all three. Writing is not free of side effects, as it can fill in an empty team list.
 */
#include "data/wi_config.h"

#include "core/integer_text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace nuvaro {
namespace {

// Works for item types with a static fromJson. An absent member gives an empty list, and an
// exception from one item ends the whole read.
template <typename Item>
QList<Item> readList(const Json &object, const char *member) {
    QList<Item> items;
    if (!json::has(object, member)) return items;
    for (const Json &item : json::requireArray(object, member)) {
        // Null items are skipped, so the list can be shorter than the array and positions need not
        // match.
        if (!item.is_null()) items.append(Item::fromJson(item));
    }
    return items;
}

// Skips nulls but refuses other types: ["a", null, "b"] gives a and b, while ["a", 5] throws a
// RecordError naming the member.
QStringList readTexts(const Json &object, const char *member) {
    QStringList texts;
    if (!json::has(object, member)) return texts;
    for (const Json &item : json::requireArray(object, member)) {
        if (item.is_null()) continue;
        if (!item.is_string())
            throw RecordError(QString::fromUtf8(member), QStringLiteral("holds an item that is not a text"));
        texts.append(json::text(item));
    }
    return texts;
}

template <typename Item>
Json writeList(const QList<Item> &items) {
    // Starting from an explicit array makes an empty list come out as []; a default-constructed
    // Json would be null.
    Json array = Json::array();
    for (const Item &item : items)
        array.push_back(item.toJson());
    return array;
}

// An absent member leaves the field as it is, which is how defaults such as the pattern "pt4"
// survive the read.
void readText(const Json &object, const char *member, QString &field) {
    if (json::has(object, member)) field = json::requireText(object, member);
}

// A picture that is none is written as the text "null", so that text reads back as none.
std::optional<QString> readOptionalName(const Json &object, const char *member) {
    const auto value = json::optionalText(object, member);
    if (value && *value == QStringLiteral("null")) return std::nullopt;
    return value;
}

// Keeps the field's default when the member is absent. This matters for showOperatorsOnLanding,
// which defaults to true.
void readFlagWhenPresent(const Json &object, const char *member, bool &field) {
    if (json::has(object, member)) field = json::flag(object, member);
}

// The two colour names are tried first. Any other value, including the 0x text that toJson writes,
// goes on to requireInteger.
QColor readColor(const Json &object) {
    const Json &value = json::requireMember(object, "color");
    if (value.is_string()) {
        const QString text = json::text(value);
        if (text == QStringLiteral("red")) return QColor::fromRgba(WiConfig::kRedAccent);
        if (text == QStringLiteral("blue")) return QColor::fromRgba(WiConfig::kBlueAccent);
    }
    const qint64 argb = json::requireInteger(object, "color");
    // Keeping the low 32 bits lets a signed and an unsigned form of one colour meet: 4282682111
    // and -12285185 both give 0xFF448AFF. Higher bits are dropped, not rejected. fromRgba is
    // needed to keep the alpha part, which the QColor constructor taking a QRgb ignores.
    return QColor::fromRgba(static_cast<QRgb>(static_cast<quint64>(argb) & 0xFFFFFFFFULL));
}

int readSmallInteger(const Json &object, const char *member) {
    const qint64 value = json::requireInteger(object, member);
    // The value is compared while still 64 bits wide, so with a 32-bit int 2147483648 is refused
    // instead of wrapping to a negative number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw RecordError(QString::fromUtf8(member), QStringLiteral("out of range"));
    return static_cast<int>(value);
}

// Every member the reader gives a field, in the order the writer writes them.
constexpr std::array<std::string_view, 39> kKnownMembers = {"nightmode",
                                                            "color",
                                                            "bs_showMessage",
                                                            "bs_message",
                                                            "bs_fields",
                                                            "om_showWidget",
                                                            "om_showMessage",
                                                            "mail",
                                                            "mail_title",
                                                            "mail_content",
                                                            "om_message",
                                                            "picture",
                                                            "pattern",
                                                            "lang",
                                                            "bpid",
                                                            "bpuid",
                                                            "tabMode",
                                                            "landingphoto",
                                                            "ratingmessage",
                                                            "pos",
                                                            "posb",
                                                            "posr",
                                                            "om_fields",
                                                            "whRange",
                                                            "departements",
                                                            "mAr",
                                                            "asigns",
                                                            "btact",
                                                            "landingphotoEn",
                                                            "btactWO",
                                                            "enaVoice",
                                                            "enaFile",
                                                            "showOperatorsOnLanding",
                                                            "rating",
                                                            "prompt",
                                                            "temp",
                                                            "mrph",
                                                            "eoc",
                                                            "eocText"};

Json unknownMembers(const Json &object) {
    Json others = Json::object();
    for (const auto &item : object.items()) {
        // A name the reader handles but the table lacks would be stored twice, in its field and in
        // otherMembers, and would make otherwise equal configurations compare unequal. A name in
        // the table that the reader ignores would be lost on the next save.
        if (std::find(kKnownMembers.begin(), kKnownMembers.end(), item.key()) == kKnownMembers.end())
            others[item.key()] = item.value();
    }
    return others;
}

// Counterpart of readOptionalName: no picture is written as the text "null", not as a JSON null.
Json nameOrNullText(const std::optional<QString> &name) {
    return name.value_or(QStringLiteral("null"));
}

} // namespace

// Fills a local object and returns it only at the end, so an exception from any member leaves the
// caller without a half-read configuration.
WiConfig WiConfig::validateFromString(const QString &text) {
    const Json object = json::parse(text);
    // Text such as [] or 5 is valid JSON but has no members to read, so it is refused here.
    if (!object.is_object()) throw RecordError(QStringLiteral("config"), QStringLiteral("not an object"));
    WiConfig config;
    // Without this member the field keeps its default range; reading never sets it to nullopt.
    if (json::has(object, "whRange"))
        config.whRange = WorkingHRange::fromText(json::requireText(object, "whRange"));
    config.departements = readList<Team>(object, "departements");
    // The assignment above overwrites the struct's default list, so the default team is put back
    // here. A missing member, an empty array and an array of nulls all end up with that one team.
    if (config.departements.isEmpty()) config.departements = {Team::defaultTeam()};
    config.asigns = readList<Asign>(object, "asigns");
    // These flags are assigned outright, so json::flag decides the value even for an absent
    // member. The four read through readFlagWhenPresent keep the struct's default instead.
    config.nightmode = json::flag(object, "nightmode");
    config.landingphotoEn = json::flag(object, "landingphotoEn");
    config.mail = json::flag(object, "mail");
    config.enaFile = json::flag(object, "enaFile");
    config.rating = json::flag(object, "rating");
    config.enaVoice = json::flag(object, "enaVoice");
    config.btact = json::flag(object, "btact");
    config.btactWO = json::flag(object, "btactWO");
    readFlagWhenPresent(object, "bs_showMessage", config.bsShowMessage);
    readFlagWhenPresent(object, "om_showWidget", config.omShowWidget);
    readFlagWhenPresent(object, "om_showMessage", config.omShowMessage);
    readFlagWhenPresent(object, "showOperatorsOnLanding", config.showOperatorsOnLanding);
    readText(object, "pos", config.pos);
    readText(object, "posb", config.posb);
    readText(object, "posr", config.posr);
    readText(object, "pattern", config.pattern);
    // Without the member the colour stays empty, which keeps "not set" apart from a chosen blue
    // until the configuration is written.
    if (json::has(object, "color")) config.color = readColor(object);
    readText(object, "bs_message", config.bsMessage);
    readText(object, "ratingmessage", config.ratingmessage);
    readText(object, "bpid", config.bpid);
    readText(object, "bpuid", config.bpuid);
    readText(object, "tabMode", config.tabMode);
    readText(object, "mail_title", config.mailTitle);
    readText(object, "mail_content", config.mailContent);
    readText(object, "lang", config.lang);
    config.picture = readOptionalName(object, "picture");
    config.landingphoto = readOptionalName(object, "landingphoto");
    readText(object, "om_message", config.omMessage);
    readText(object, "prompt", config.prompt);
    config.bsFields = readList<MField>(object, "bs_fields");
    config.omFields = readList<MField>(object, "om_fields");
    config.mAr = readTexts(object, "mAr");
    // An absent member keeps the defaults, 9 for temp and 6 for mrph, whereas a stored 0 is taken
    // as 0.
    if (json::has(object, "temp")) config.temp = readSmallInteger(object, "temp");
    if (json::has(object, "mrph")) config.mrph = readSmallInteger(object, "mrph");
    config.eoc = json::flag(object, "eoc");
    readText(object, "eocText", config.eocText);
    config.otherMembers = unknownMembers(object);
    return config;
}

// Starts from the struct's defaults and departs from them in three places besides the arguments:
// the pattern is "pt5" instead of "pt4", rating is on, and no working hours are set. An empty team
// list is accepted and stays empty until the first write.
WiConfig WiConfig::newConfig(const QColor &color, bool nightmode, const QString &lang,
                             const QList<Team> &teams, bool enaVoice, bool enaFile, const QString &tabMode) {
    WiConfig config;
    config.color = color;
    config.nightmode = nightmode;
    config.lang = lang;
    config.departements = teams;
    config.enaVoice = enaVoice;
    config.enaFile = enaFile;
    config.tabMode = tabMode;
    config.pattern = QStringLiteral("pt5");
    config.showOperatorsOnLanding = true;
    config.rating = true;
    // Clears the default range, so toJson leaves the member out, while workingHours() still
    // answers with a default range.
    config.whRange = std::nullopt;
    return config;
}

Json WiConfig::toJson() {
    // An unset colour is written as the blue accent but the field itself stays empty. The next
    // read of that text then gives a set colour.
    const QRgb argb = color.value_or(QColor::fromRgba(kBlueAccent)).rgba();
    Json object = Json::object();
    object["nightmode"] = json::flagText(nightmode);
    // The digits are lower-case and not padded: 0xFF448AFF becomes "0xff448aff", and an alpha of
    // 0x0F gives one digit fewer, "0xf448aff".
    object["color"] = QStringLiteral("0x") + QString::number(argb, 16);
    object["bs_showMessage"] = json::flagText(bsShowMessage);
    object["bs_message"] = bsMessage;
    object["bs_fields"] = writeList(bsFields);
    object["om_showWidget"] = json::flagText(omShowWidget);
    object["om_showMessage"] = json::flagText(omShowMessage);
    object["mail"] = json::flagText(mail);
    object["mail_title"] = mailTitle;
    object["mail_content"] = mailContent;
    object["om_message"] = omMessage;
    object["picture"] = nameOrNullText(picture);
    object["pattern"] = pattern;
    object["lang"] = lang;
    object["bpid"] = bpid;
    object["bpuid"] = bpuid;
    object["tabMode"] = tabMode;
    object["landingphoto"] = nameOrNullText(landingphoto);
    object["ratingmessage"] = ratingmessage;
    object["pos"] = pos;
    object["posb"] = posb;
    object["posr"] = posr;
    object["om_fields"] = writeList(omFields);
    // Left out altogether when unset, not written as null.
    if (whRange) object["whRange"] = whRange->toMyString();
    object["departements"] = writeList(departements);
    // Must follow the write above; done earlier, it would put the default team into the output in
    // place of []. As the field changes here, a second call on the same object writes the default
    // team and so gives a different text.
    if (departements.isEmpty()) departements = {Team::defaultTeam()};
    object["mAr"] = json::textArray(mAr);
    object["asigns"] = writeList(asigns);
    object["btact"] = json::flagText(btact);
    object["landingphotoEn"] = json::flagText(landingphotoEn);
    object["btactWO"] = json::flagText(btactWO);
    object["enaVoice"] = json::flagText(enaVoice);
    object["enaFile"] = json::flagText(enaFile);
    object["showOperatorsOnLanding"] = json::flagText(showOperatorsOnLanding);
    object["rating"] = json::flagText(rating);
    object["prompt"] = prompt;
    object["temp"] = QString::number(temp);
    object["mrph"] = QString::number(mrph);
    object["eoc"] = json::flagText(eoc);
    object["eocText"] = eocText;
    for (const auto &item : otherMembers.items()) {
        // A known member already written wins over a kept one with the same name, so otherMembers
        // can add to the output but not override a field.
        if (!object.contains(item.key())) object[item.key()] = item.value();
    }
    return object;
}

// Changes an empty team list just as toJson does, so call it on a copy when the original must stay
// as it is.
QString WiConfig::toString() {
    return json::dump(toJson());
}

} // namespace nuvaro
