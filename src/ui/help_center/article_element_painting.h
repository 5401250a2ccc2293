#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>

class QPainter;

namespace nuvaro {

class AppLocalizations;
class Theme;

// The drawing of article elements that the maker's list and the article page share.
namespace article_element_painting {

// Pictures are at most this high; a video is shown as a box of this height.
constexpr int kMediaHeight = 200;
constexpr int kCorner = 10;

bool isText(const QString &type);
// A title is set larger and bold; a paragraph in the running font.
QFont textFont(const QString &type, QFont base);
// What an empty title or paragraph shows in its place.
QString textPlaceholder(const QString &type, const AppLocalizations &texts);

// A picture fitted into `width` and kMediaHeight, never enlarged.
QSize pictureSize(const QPixmap &picture, int width);
void paintPicture(QPainter *painter, const QRect &area, const QPixmap &picture);

enum class Mark { Play, Waiting, Missing };
// The box that stands for a video, or for a picture that is not (yet) here: a play mark in blue, a
// picture mark while it loads, or an error mark in red when the element has no usable link.
void paintMediaBox(QPainter *painter, const QRect &area, Mark mark, const Theme &theme);

} // namespace article_element_painting
} // namespace nuvaro
