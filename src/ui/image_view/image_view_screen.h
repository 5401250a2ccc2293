#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QScrollArea;

namespace nuvaro {

class UiContext;

// A picture sent in a chat, full size: fitted to the window at first, zoomable up to twice that, with its
// download and a close button.
class ImageViewScreen : public QWidget {
    Q_OBJECT
public:
    ImageViewScreen(UiContext &context, QUrl picture, QUrl download, bool dark, QWidget *parent = nullptr);

    double zoom() const { return m_zoom; }
    QSize shownSize() const;
    void setZoom(double zoom);

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void redraw();

    UiContext &m_context;
    QUrl m_picture;
    QUrl m_download;
    QScrollArea *m_area;
    QLabel *m_image;
    double m_zoom = 1.0; // 1 is "contained": the whole picture fits
};

} // namespace nuvaro
