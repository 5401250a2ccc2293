/*
 * Holds the rules for editing a help center as free functions over lists of categories, articles
 * and elements. The list functions take their list by value and return the changed copy, so a
 * caller's list stays as it was until the result is assigned. The address functions decide what a
 * media element may hold and what it opens: acceptsData checks typed text by the element's type,
 * using the same pictureLink and frameSource that supply the stored picture link and the video
 * address.
 */
#include "ui/help_center/help_center_edits.h"

#include "core/link_text.h"
#include "core/random_code.h"

#include <QRegularExpression>

namespace nuvaro::help_center_edits {

// Keeps the chosen articles that still exist, in their order and without repeats, then fills up to
// kMostFeatured with others in category order. With articles a, b, c, a choice of b, x, b and room
// for three, the result is b, a, c.
QStringList featuredArticles(const QStringList &featured, const QList<HelpCat> &categories) {
    QStringList all;
    for (const HelpCat &category : categories) {
        for (const HelpQustion &article : category.questions)
            all.append(article.code);
    }
    QStringList kept;
    for (const QString &code : featured) {
        if (all.contains(code) && !kept.contains(code)) kept.append(code);
    }
    for (const QString &code : all) {
        if (kept.size() >= kMostFeatured) break;
        if (!kept.contains(code)) kept.append(code);
    }
    return kept;
}

HelpCat newCategory() {
    HelpCat category;
    category.code = generateCode(10);
    return category;
}

QList<HelpCat> withCategory(QList<HelpCat> categories, const HelpCat &category) {
    const auto held = std::find_if(categories.begin(), categories.end(),
                                   [&category](const HelpCat &each) { return each.code == category.code; });
    // A held category is replaced whole, its articles included, and keeps its place in the list.
    if (held != categories.end())
        *held = category;
    else
        categories.append(category);
    return categories;
}

QList<HelpCat> withoutCategory(QList<HelpCat> categories, const QString &code) {
    categories.removeIf([&code](const HelpCat &each) { return each.code == code; });
    return categories;
}

QList<HelpCat> withArticle(QList<HelpCat> categories, const QString &categoryCode, const QString &code,
                           const QList<HelpElement> &elements) {
    HelpQustion article;
    article.code = code;
    // The first element's text doubles as the article's title, so the title follows any edit of
    // that element.
    article.title = elements.isEmpty() ? QString() : elements.first().data;
    article.elements = elements;
    for (HelpCat &category : categories) {
        // If no category has the code, the list comes back unchanged and the article is not added.
        if (category.code != categoryCode) continue;
        const auto held = std::find_if(category.questions.begin(), category.questions.end(),
                                       [&code](const HelpQustion &each) { return each.code == code; });
        if (held != category.questions.end())
            *held = article;
        else
            category.questions.append(article);
    }
    return categories;
}

QList<HelpCat> withoutArticle(QList<HelpCat> categories, const QString &categoryCode, const QString &code) {
    for (HelpCat &category : categories) {
        if (category.code == categoryCode)
            category.questions.removeIf([&code](const HelpQustion &each) { return each.code == code; });
    }
    return categories;
}

QList<HelpElement> movedElement(QList<HelpElement> elements, int from, int dropAt) {
    const int count = int(elements.size());
    // The first element supplies the title and cannot be moved; clamping the drop place to at
    // least 1 also keeps others from going ahead of it. Past this check there are at least two
    // elements, so the clamp's bounds are in order.
    if (from <= 0 || from >= count) return elements;
    const int before = std::clamp(dropAt, 1, count);
    // dropAt counts gaps before the element is taken out, so a move down the list lands one lower.
    // From 1 to gap 4 gives index 3, while from 3 to gap 0 is clamped to 1. Gaps 1 and 2 both
    // leave element 1 where it is.
    const int to = before > from ? before - 1 : before;
    if (to != from) elements.move(from, to);
    return elements;
}

HelpElement newElement(const QString &type) {
    return {generateCode(10), type, QString()};
}

bool acceptsData(const QString &type, const QString &data) {
    // Blank data is accepted for every type, so an element can be left empty.
    if (data.trimmed().isEmpty()) return true;
    if (type == QLatin1String("picture")) return pictureLink(data).outcome != PictureLink::Outcome::Refused;
    if (type == QLatin1String("video")) return isWebLink(data);
    if (type == QLatin1String("aparat")) return frameSource(data).has_value();
    return true;
}

std::optional<QUrl> pictureAddress(const QString &data) {
    const QUrl url(data.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

PictureLink pictureLink(const QString &typed) {
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty()) return {};
    if (pictureAddress(trimmed)) return {PictureLink::Outcome::Kept, trimmed};
    QUrl url(trimmed, QUrl::StrictMode);
    if (!isWebLink(trimmed) || url.scheme().toLower() != QLatin1String("http"))
        return {PictureLink::Outcome::Refused, QString()};
    url.setScheme(QStringLiteral("https"));
    // An explicit port 80 belongs to http and would send the https link to the wrong port; -1
    // removes it so that the scheme's default applies. Another port, such as 8080, is kept.
    if (url.port() == 80) url.setPort(-1);
    const QString upgraded = url.toString();
    // The rewritten text has to pass the same check that the article view makes before it shows a
    // picture.
    if (!pictureAddress(upgraded)) return {PictureLink::Outcome::Refused, QString()};
    return {PictureLink::Outcome::Upgraded, upgraded};
}

std::optional<QUrl> videoAddress(const HelpElement &element) {
    if (element.type == QLatin1String("video") && isWebLink(element.data))
        return QUrl(element.data.trimmed(), QUrl::StrictMode);
    if (element.type == QLatin1String("aparat")) {
        if (const auto source = frameSource(element.data)) return QUrl(*source);
    }
    return std::nullopt;
}

// The code must be a single iframe element with nothing but white space inside or around it; text
// before or after it, or a second tag, makes the match fail.
std::optional<QString> frameSource(const QString &code) {
    static const QRegularExpression frame(QStringLiteral(R"(^\s*<iframe\b([^<>]*)>\s*</iframe>\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression source(QStringLiteral(R"(\bsrc\s*=\s*["']([^"'<>\s]+)["'])"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch whole = frame.match(code);
    if (!whole.hasMatch()) return std::nullopt;
    // The source is looked for only among the attributes of the opening tag, and its value must be
    // quoted and free of spaces.
    const QRegularExpressionMatch found = source.match(whole.captured(1));
    if (!found.hasMatch()) return std::nullopt;
    const QUrl url(found.captured(1), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return url.toString();
}

} // namespace nuvaro::help_center_edits
