#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace nuvaro {

class ActivityIndicator;

// A circular picture over a colour, pressable where the screen lets it choose a new one; a turning arc
// covers it while a new picture is on its way.
class RoundPictureButton : public QAbstractButton {
    Q_OBJECT
public:
    RoundPictureButton(int size, QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    void setBackground(const QColor &color);
    // The glyph drawn while there is no picture.
    void setPlaceholder(const QString &icon, const QColor &color);
    void setBusy(bool busy);
    bool isBusy() const;
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_size;
    QPixmap m_picture;
    QColor m_background;
    QString m_placeholder;
    QColor m_placeholderColor;
    ActivityIndicator *m_busy;
};

} // namespace nuvaro
