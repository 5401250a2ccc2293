#pragma once

#include <QString>

namespace nuvaro {

// The preference keys of the two moments that decide whether a widget's bot must be trained again: when its
// bot data (help center, dialog flow) was last stored, and when it was last trained.
QString lastBotDataSetKey(const QString &widgetAu);
QString lastEmbeddingKey(const QString &widgetAu);

} // namespace nuvaro
