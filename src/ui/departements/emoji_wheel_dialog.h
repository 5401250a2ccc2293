#pragma once

#include "ui/utils/overlay_dialog.h"

class QListView;

namespace nuvaro {

class AppLocalizations;

// Turns through the department emojis; the one under the mark is chosen at once, OK only closes.
class EmojiWheelDialog : public OverlayDialog {
    Q_OBJECT
public:
    EmojiWheelDialog(const QString &current, const AppLocalizations &texts, QWidget *parent);

    QListView *wheel() const { return m_wheel; }

Q_SIGNALS:
    void emojiChosen(const QString &emoji);

private:
    QListView *m_wheel;
};

} // namespace nuvaro
