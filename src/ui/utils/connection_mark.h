#pragma once

#include "core/stream_status.h"

#include <QLabel>

namespace nuvaro {

class AppLocalizations;

// A small mark in a corner of the window: a coloured dot and a word saying whether the inbox is live.
class ConnectionMark : public QLabel {
    Q_OBJECT
public:
    ConnectionMark(StreamStatus &status, const AppLocalizations &texts, QWidget *parent = nullptr);

    void display(StreamStatus::State state);

private:
    const AppLocalizations &m_texts;
};

} // namespace nuvaro
