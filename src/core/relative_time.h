#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

namespace nuvaro {

class AppLocalizations;

qint64 currentTimeMs();

// How long ago a time was, in the words of the text set; times in the future read as "just now".
QString timeAgo(const AppLocalizations &texts, qint64 ms, qint64 nowMs = currentTimeMs());
QString timeAgoFull(const AppLocalizations &texts, qint64 ms, qint64 nowMs = currentTimeMs());
QString formatDuration(std::chrono::milliseconds duration);

} // namespace nuvaro
