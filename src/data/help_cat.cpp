/*
 * Reads help-center categories from JSON and writes them back, leaving each question to
 * HelpQustion; a malformed question or element throws RecordError out of the whole load.
 */
#include "data/help_cat.h"

namespace nuvaro {

HelpCat HelpCat::fromJson(const Json &object) {
    HelpCat category;
    category.code = json::requireText(object, "code");
    category.title = json::requireText(object, "title");
    category.content = json::requireText(object, "content");
    for (const Json &item : json::requireArray(object, "questions"))
        category.questions.append(HelpQustion::fromJson(item));
    return category;
}

Json HelpCat::toJson() const {
    Json object = Json::object();
    object["code"] = code;
    object["title"] = title;
    object["content"] = content;
    Json list = Json::array();
    for (const HelpQustion &question : questions)
        list.push_back(question.toJson());
    // Written even when empty, because fromJson refuses a category without "questions".
    object["questions"] = std::move(list);
    return object;
}

QList<HelpCat> HelpCat::listFromJson(const Json &array) {
    // A range-for would also walk the values of an object, so the shape is checked first; an empty
    // array gives an empty list.
    if (!array.is_array()) throw RecordError(QStringLiteral("(help center)"), QStringLiteral("not a list"));
    QList<HelpCat> categories;
    for (const Json &item : array)
        categories.append(fromJson(item));
    return categories;
}

Json HelpCat::listToJson(const QList<HelpCat> &categories) {
    Json array = Json::array();
    for (const HelpCat &category : categories)
        array.push_back(category.toJson());
    return array;
}

} // namespace nuvaro
