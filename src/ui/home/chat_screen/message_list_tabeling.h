#pragma once

#include "data/message.h"

#include <QDate>
#include <QList>

#include <optional>

namespace nuvaro {

class AppLocalizations;

// Puts day labels ("TOOLTIP" messages) into a conversation given newest first: one before the first
// message of each day, unless it came within 15 minutes of the one before it.
QList<Message> listMessageTabeling(const QList<Message> &messages, const AppLocalizations &texts,
                                   const QDate &today = QDate::currentDate());

// The label that goes before one message, given the one before it (none for the oldest), or none; the day
// "today" is given as "yyyy-MM-dd".
std::optional<QString> dayLabelFor(const Message &message, const Message *older, const QString &todayText,
                                   const AppLocalizations &texts);
// A label as the list carries it: a "TOOLTIP" message.
Message dayLabelMessage(const QString &text);

// The Jalali date of a label: "DD Month YYYY", the month named in the text set.
QString dayLabelText(const AppLocalizations &texts, const QDate &date);

} // namespace nuvaro
