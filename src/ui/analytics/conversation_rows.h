#pragma once

#include "ui/analytics/stat_tiles.h"

namespace nuvaro {

class AppLocalizations;

// What both statistics screens count about conversations and their messages. Times are in milliseconds.
struct ConversationFigures {
    qint64 ac = 0;  // accepted conversations
    qint64 mtr = 0; // mean time to respond
    qint64 mtc = 0; // mean time to close
    qint64 cs = 0;  // messages sent
    qint64 cr = 0;  // messages received
    qint64 am = 0;  // all messages
};

// The two rows both screens show them in: accepted conversations beside the two mean times, then the
// message counts.
std::vector<StatRow> conversationRows(const ConversationFigures &figures, const AppLocalizations &texts);

// The same rows from a record that holds these figures under the same names.
template <class Record>
std::vector<StatRow> conversationRows(const Record &record, const AppLocalizations &texts) {
    return conversationRows(
        ConversationFigures{record.ac, record.mtr, record.mtc, record.cs, record.cr, record.am}, texts);
}

} // namespace nuvaro
