#pragma once

#include <QString>

namespace nuvaro {

QString priceToWords(qint64 amount);
QString intFormat(qint64 n);

// Sizes come from visitors' messages: anything negative or unreadable is shown as "0 b".
QString getFileSizeString(qint64 bytes);
QString getFileSizeString(const QString &bytes);

} // namespace nuvaro
