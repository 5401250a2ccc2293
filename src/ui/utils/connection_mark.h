#pragma once

#include "core/stream_status.h"

#include <QLabel>

namespace nuvaro {

class AppLocalizations;

// A coloured dot and a word saying whether the inbox is live: floating in a corner of its parent, or as a
// line of its own inside a layout (under the conversation list's title).
class ConnectionMark : public QLabel {
    Q_OBJECT
public:
    ConnectionMark(StreamStatus &status, const AppLocalizations &texts, QWidget *parent = nullptr,
                   bool floating = true);

    void display(StreamStatus::State state);

private:
    const AppLocalizations &m_texts;
    bool m_floating;
};

} // namespace nuvaro
