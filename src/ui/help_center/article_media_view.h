#pragma once

#include "data/help_element.h"

#include <QUrl>
#include <QWidget>

#include <optional>

namespace nuvaro {

class PictureCache;

// A picture or video element of an article page. A picture shows only from an https address; a video is
// a box that opens its address in the browser when pressed.
class ArticleMediaView : public QWidget {
    Q_OBJECT
public:
    ArticleMediaView(const HelpElement &element, PictureCache &pictures, bool dark,
                     QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // What pressing the element opens; none for a picture or a video without a usable address.
    const std::optional<QUrl> &target() const { return m_target; }

Q_SIGNALS:
    void openRequested(const QUrl &address);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap picture() const;
    QRect drawnArea() const;

    HelpElement m_element;
    PictureCache &m_pictures;
    bool m_dark;
    std::optional<QUrl> m_picture;
    std::optional<QUrl> m_target;
};

} // namespace nuvaro
