#pragma once

#include "data/help_cat.h"

#include <QUrl>

#include <optional>

namespace nuvaro {

// The changes the help-center screens make to a widget's categories, apart from the screens.
namespace help_center_edits {

// How many articles a widget's home page features.
constexpr int kMostFeatured = 5;

// The featured codes that still name an article, in their order, filled up from all the articles in
// category order until there are five.
QStringList featuredArticles(const QStringList &featured, const QList<HelpCat> &categories);

// A category made in the console: a fresh code, nothing else.
HelpCat newCategory();
// The categories with the one of the same code replaced, or with it appended when it is new.
QList<HelpCat> withCategory(QList<HelpCat> categories, const HelpCat &category);
QList<HelpCat> withoutCategory(QList<HelpCat> categories, const QString &code);

// The category with the article of `code` made of `elements` (titled by its first element): replaced
// where it is, or appended when it is new.
QList<HelpCat> withArticle(QList<HelpCat> categories, const QString &categoryCode, const QString &code,
                           const QList<HelpElement> &elements);
QList<HelpCat> withoutArticle(QList<HelpCat> categories, const QString &categoryCode, const QString &code);

// Moves an element to before `dropAt` (the end when past it). The title element stays first: it never
// moves, and nothing moves before it.
QList<HelpElement> movedElement(QList<HelpElement> elements, int from, int dropAt);

// An element of `type` with a fresh code and no data.
HelpElement newElement(const QString &type);

// Whether an element may hold this data: picture and video links only http or https, an embedded video
// only a frame of an https address. Empty data is allowed: the element then shows that it lacks it.
bool acceptsData(const QString &type, const QString &data);

// Where a picture element's image may be loaded from: only an https address. None otherwise.
std::optional<QUrl> pictureAddress(const QString &data);

// What a picture link typed into the article maker becomes. The article page loads pictures over https
// only, so a plain-web link is kept as its https form and anything else is not kept at all: a link that is
// stored but never shown would leave a hole in the article that nobody notices.
struct PictureLink {
    enum class Outcome { Empty, Kept, Upgraded, Refused };
    Outcome outcome = Outcome::Empty;
    QString link; // what is stored: the https link, or "" when empty or refused
};
PictureLink pictureLink(const QString &typed);

// What pressing a video element may open: its link, or the source of its frame. None otherwise.
std::optional<QUrl> videoAddress(const HelpElement &element);

// The address of an embedded video's frame: the code must be a single iframe whose source is an https
// address. None otherwise.
std::optional<QString> frameSource(const QString &code);

} // namespace help_center_edits
} // namespace nuvaro
