#pragma once

#include <QDialog>
#include <QPixmap>

class QFrame;
class QScrollArea;
class QVBoxLayout;

namespace nuvaro {

// A modal dialog drawn as a card over a dimmed copy of its window, the way the console shows every alert.
// The card is as high as its contents need at its width (wrapped texts get all their lines), within the
// card's own bounds; a card taller than the window scrolls.
class OverlayDialog : public QDialog {
    Q_OBJECT
public:
    explicit OverlayDialog(QWidget *parent, bool dismissOnBackdrop = false);

    QFrame *card() const { return m_card; }
    QVBoxLayout *cardLayout() const { return m_cardLayout; }
    // Where the card shows, in the dialog's coordinates (less than the card when it scrolls).
    QRect cardArea() const;
    // The least space kept free around the card (24 on every side unless a dialog chooses less).
    void setMarginsAroundCard(const QMargins &margins);
    // Without a window to cover, the dialog is just large enough for its card.
    QSize sizeHint() const override;

Q_SIGNALS:
    void backdropPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeCard();
    int cardWidth(int room) const;
    int cardHeight(int width) const;

    QPixmap m_backdrop;
    QMargins m_around{24, 24, 24, 24};
    QScrollArea *m_scroll;
    QFrame *m_card;
    QVBoxLayout *m_cardLayout;
    bool m_dismissOnBackdrop;
};

} // namespace nuvaro
