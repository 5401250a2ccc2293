#pragma once

#include <QLabel>

namespace nuvaro {

// An icon of the Material Icons face, named by its ligature ("refresh", "content_copy").
class MaterialIcon : public QLabel {
    Q_OBJECT
public:
    MaterialIcon(const QString &name, int size, QWidget *parent = nullptr);
    void setColor(const QColor &color);
};

} // namespace nuvaro
