#pragma once

#include "data/message.h"

#include <QDate>
#include <QList>

namespace nuvaro {

class AppLocalizations;

// Puts day labels ("TOOLTIP" messages) into a conversation given newest first: one before the first
// message of each day, unless it came within 15 minutes of the one before it.
QList<Message> listMessageTabeling(const QList<Message> &messages, const AppLocalizations &texts,
                                   const QDate &today = QDate::currentDate());

// The Jalali date of a label: "DD Month YYYY".
QString dayLabelText(const QDate &date);

} // namespace nuvaro
