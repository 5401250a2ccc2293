#pragma once

#include <QStyledItemDelegate>

class QFont;

namespace nuvaro {

// A department row: its emoji in a light circle, its name and the line under it.
class TeamDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TeamDelegate(bool dark, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The colour face draws the department emojis: the text face's fallbacks draw some in black and white.
    static QFont emojiFont(int pixels);
    // The same for widgets under the console's style sheet, which would override a font set on them.
    static QString emojiStyle(int pixels);

private:
    bool m_dark;
};

} // namespace nuvaro
