#pragma once

#include "data/di.h"

#include <QList>
#include <QPixmap>
#include <QUrl>

namespace nuvaro {

class PictureCache;

// The picture addresses of a rule's first three operators; one no longer among the widget's memberships
// is drawn with the blank picture.
QList<QUrl> operatorFaceAddresses(const QStringList &operators, const QList<Di> &memberships,
                                  const QUrl &serviceBase);

// Round pictures of `size` side by side, each overlapping the one before a little.
QPixmap operatorFaces(PictureCache &pictures, const QList<QUrl> &addresses, const QUrl &fallback, int size,
                      const QColor &ring);

} // namespace nuvaro
