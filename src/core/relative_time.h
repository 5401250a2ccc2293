/*
 * Words past moments given in epoch milliseconds; passing nowMs makes the result independent of
 * the clock.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

namespace nuvaro {

qint64 currentTimeMs();

QString timeAgo(qint64 ms, qint64 nowMs = currentTimeMs());
QString timeAgoFull(qint64 ms, qint64 nowMs = currentTimeMs());
QString formatDuration(std::chrono::milliseconds duration);

} // namespace nuvaro
