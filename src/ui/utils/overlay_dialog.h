#pragma once

#include <QDialog>
#include <QPixmap>

class QFrame;
class QVBoxLayout;

namespace nuvaro {

// A modal dialog drawn as a card over a dimmed copy of its window, the way the console shows every alert.
class OverlayDialog : public QDialog {
    Q_OBJECT
public:
    explicit OverlayDialog(QWidget *parent, bool dismissOnBackdrop = false);

    QFrame *card() const { return m_card; }
    QVBoxLayout *cardLayout() const { return m_cardLayout; }

Q_SIGNALS:
    void backdropPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPixmap m_backdrop;
    QFrame *m_card;
    QVBoxLayout *m_cardLayout;
    bool m_dismissOnBackdrop;
};

} // namespace nuvaro
