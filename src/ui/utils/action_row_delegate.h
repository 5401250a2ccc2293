#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace nuvaro {

// A list row of a settings screen: a glyph, the row's text, and one action ("Delete", "Edit") written on
// the end side. A divider follows each row. The glyph is the row's decoration when the model names one.
class ActionRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Tone { Danger, Primary };

    // `actionText` empty: the rows offer no action.
    ActionRowDelegate(const QString &icon, const QString &actionText, Tone tone, bool dark,
                      QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Draws the model's text of `role` as a second, muted line under the row's text.
    void setDetailRole(int role) { m_detailRole = role; }

    // Where the action is drawn in a row.
    QRect actionArea(const QStyleOptionViewItem &option) const;

Q_SIGNALS:
    void actionRequested(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QString m_icon;
    QString m_actionText;
    Tone m_tone;
    bool m_dark;
    int m_detailRole = -1;
};

} // namespace nuvaro
