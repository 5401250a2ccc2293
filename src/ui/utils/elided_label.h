#pragma once

#include <QLabel>

namespace nuvaro {

// One line of text that asks for its whole width but, given less, ends with an ellipsis. It follows setText.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QString fullText() const { return text(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace nuvaro
