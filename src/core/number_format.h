#pragma once

#include <QString>

namespace nuvaro {

class AppLocalizations;

// An amount of tomans in words of the text set, with Latin digits: "1 میلیون و 250 هزار تومان".
QString priceToWords(const AppLocalizations &texts, qint64 amount);
QString intFormat(qint64 n);
// A real amount as a person reads it, with Latin digits: whole ones without a fraction ("10", not "10.0").
QString wholeOrRealText(double value);

// Sizes come from visitors' messages: anything negative or unreadable is shown as "0 b".
QString getFileSizeString(qint64 bytes);
QString getFileSizeString(const QString &bytes);

} // namespace nuvaro
