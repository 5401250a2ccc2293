#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace nuvaro {

// One way the widget opens on a site, as a card with its picture and name; the chosen card is outlined
// and its name drawn in blue.
class TabModeCard : public QAbstractButton {
    Q_OBJECT
public:
    TabModeCard(const QString &value, const QString &name, bool dark, QWidget *parent = nullptr);

    const QString &value() const { return m_value; }
    void setPicture(const QPixmap &picture);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_value;
    QPixmap m_picture;
    bool m_dark;
};

} // namespace nuvaro
