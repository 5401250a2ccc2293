/*
 * Reads and writes the items of the chat menu and offers the commands an item may carry. The tree
 * exists only through codes: childCodes gives the codes below an item, and finding those items is
 * left to the caller. listToJson writes each item it is given, so root() must be kept out of its
 * input.
 */
#include "data/menu_chat.h"

namespace nuvaro {
namespace {

// The "showMenu" code must stay equal to kShowMenu, or an item given this command would report no
// children.
constexpr CatalogueEntry kCommands[] = {
    {"showMenu", true, "نمایش پرسش بعدی", "Show next question"},
    {"openLink", true, "بازکردن لینک در تب جدید", "Open link in a new tab"},
    {"transferConv", true, "انتقال گفتگوبه اپراتور/اپراتوهای خاص",
     "Transferring conversations to specific operator(s)."},
    {"callJs", true, "فراخوانی رویداد جاوااسکریپتی در صفحه سایت", "Call JavaScript event on the page"},
    {"nothing", false, "کاری نکن و فقط متن پیام/پرسش تعریف شده رو انجام بده", "Don't do anything"},
};

} // namespace

MenuChat MenuChat::fromJson(const Json &object) {
    MenuChat item;
    item.code = json::requireText(object, "code");
    item.title = json::requireText(object, "title");
    // Unlike the other members, this one may be missing and then reads as false.
    item.itsGroup = json::flag(object, "itsGroup");
    item.message = json::requireText(object, "message");
    item.jobs = Condition::listFromJson(json::requireArray(object, "jobs"));
    item.conditions = Condition::listFromJson(json::requireArray(object, "conditions"));
    return item;
}

Json MenuChat::toJson() const {
    Json object = Json::object();
    object["code"] = code;
    object["title"] = title;
    object["itsGroup"] = json::flagText(itsGroup);
    object["message"] = message;
    object["jobs"] = Condition::listToJson(jobs);
    object["conditions"] = Condition::listToJson(conditions);
    return object;
}

MenuChat MenuChat::root() {
    MenuChat item;
    item.code = kRootCode;
    item.title = QStringLiteral("مجموعه گزینه ها");
    item.itsGroup = true;
    return item;
}

QStringList MenuChat::childCodes() const {
    // showsMenu is true only when a job is present, so first() is not reached on an empty list.
    return showsMenu() ? splitCodes(jobs.first().v) : QStringList();
}

QList<Condition> MenuChat::commandCatalogue(bool persian) {
    return catalogueOf(kCommands, persian);
}

Json MenuChat::listToJson(const QList<MenuChat> &items) {
    Json array = Json::array();
    for (const MenuChat &item : items)
        array.push_back(item.toJson());
    return array;
}

QStringList splitCodes(const QString &value) {
    // "a--b-c" gives a, b and c; a code that itself held "-" would be split in two.
    return value.split(u'-', Qt::SkipEmptyParts);
}

} // namespace nuvaro
