#pragma once

#include <QWidget>

namespace nuvaro {

// An icon above one muted line: the chat column with no conversation open, and other empty places.
class ChatPlaceholder : public QWidget {
    Q_OBJECT
public:
    ChatPlaceholder(const QString &icon, int iconSize, const QString &text, bool dark,
                    QWidget *parent = nullptr);
};

} // namespace nuvaro
