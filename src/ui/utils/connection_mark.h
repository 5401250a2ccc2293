#pragma once

#include "stream/stream_status.h"

#include <QLabel>

namespace nuvaro {

class AppLocalizations;

// A coloured dot and a word saying whether the inbox is live, as a line of its own (under the
// conversation list's title).
class ConnectionMark : public QLabel {
    Q_OBJECT
public:
    ConnectionMark(StreamStatus &status, const AppLocalizations &texts, QWidget *parent = nullptr);

    void display(StreamStatus::State state);

private:
    const AppLocalizations &m_texts;
};

} // namespace nuvaro
