/*
 * Builds each key around the widget's au: "7" gives theWidget7LastBotDataSet and
 * theWidget7LastEmbedding, so widgets keep separate moments.
 */
#include "data/bot_data_moments.h"

namespace nuvaro {

QString lastBotDataSetKey(const QString &widgetAu) {
    return QStringLiteral("theWidget") + widgetAu + QStringLiteral("LastBotDataSet");
}

QString lastEmbeddingKey(const QString &widgetAu) {
    return QStringLiteral("theWidget") + widgetAu + QStringLiteral("LastEmbedding");
}

} // namespace nuvaro
