#pragma once

#include <QStyledItemDelegate>
#include <QUrl>

namespace nuvaro {

class PictureCache;

// A membership row: the operator's round picture, name and post, and on the end side either the row's
// actions (statistics, and removal for all but the creator) or a check box.
class MembershipDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Ending { Actions, CheckBox };
    enum class Action { Statistics, Remove };

    struct Texts {
        QString creator;
        QString statistics;
        QString remove;
    };

    MembershipDelegate(Ending ending, Texts texts, PictureCache &pictures, QUrl fallbackPicture, bool dark,
                       QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Statistics are offered only once their screen exists.
    void setStatisticsAvailable(bool available) { m_statistics = available; }
    QRect actionArea(const QStyleOptionViewItem &option, Action action) const;
    static bool removable(const QModelIndex &index);

Q_SIGNALS:
    void actionPressed(const QModelIndex &index, MembershipDelegate::Action action);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    void paintActions(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintCheckBox(QPainter *painter, const QStyleOptionViewItem &option, bool checked) const;
    int endWidth(const QStyleOptionViewItem &option) const;

    Ending m_ending;
    Texts m_texts;
    PictureCache &m_pictures;
    QUrl m_fallback;
    bool m_dark;
    bool m_statistics = false;
};

} // namespace nuvaro
