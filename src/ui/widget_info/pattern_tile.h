#pragma once

#include <QAbstractButton>

namespace nuvaro {

// One background pattern of the widget as a 70 × 70 tile in the theme colour; the chosen one carries a
// check badge.
class PatternTile : public QAbstractButton {
    Q_OBJECT
public:
    PatternTile(const QString &pattern, double scale, QWidget *parent = nullptr);

    const QString &pattern() const { return m_pattern; }
    void setThemeColor(const QColor &color);
    QSize sizeHint() const override { return {70, 70}; }

    // The patterns in the order offered, with the scale their picture is tiled at.
    static QList<std::pair<QString, double>> patterns();
    // The pattern's picture from the app's resources.
    static QPixmap picture(const QString &pattern);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_pattern;
    double m_scale;
    QColor m_color;
    bool m_hovered = false;
};

} // namespace nuvaro
