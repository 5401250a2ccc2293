#pragma once

#include <QAbstractButton>

class QHBoxLayout;
class QLabel;

namespace nuvaro {
class ElidedLabel;
}

namespace nuvaro {

// A 43-high row of the settings screens, pressable as a whole: the title at the start, and at the end a
// dimmer action label and a small chevron.
class CategoryButton : public QAbstractButton {
    Q_OBJECT
public:
    CategoryButton(const QString &title, const QString &actionLabel, bool dark, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QString title() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    QHBoxLayout *row() const { return m_row; }
    ElidedLabel *titleLabel() const { return m_title; }

private:
    QHBoxLayout *m_row;
    ElidedLabel *m_title;
    QLabel *m_action;
};

} // namespace nuvaro
