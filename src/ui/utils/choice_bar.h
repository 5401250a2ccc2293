#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QWidget>

namespace nuvaro {

// One choice of a ChoiceBar: a label with an optional icon above it and a red count (inline after the
// label, or as a badge on the icon). A count of 0 is not shown.
class ChoiceButton : public QAbstractButton {
    Q_OBJECT
public:
    ChoiceButton(const QString &icon, const QString &text, bool dark, QWidget *parent = nullptr);

    void setCount(int count);
    int count() const { return m_count; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintTab(QPainter &painter);
    void paintSegment(QPainter &painter);

    QString m_icon;
    int m_count = 0;
    bool m_dark;
    bool m_hovered = false;
};

// A row of exclusive choices: the tab bar at the bottom of the conversation list, or the segments above
// a list.
class ChoiceBar : public QWidget {
    Q_OBJECT
public:
    explicit ChoiceBar(bool dark, QWidget *parent = nullptr);

    ChoiceButton *addChoice(const QString &text, const QString &icon = QString());
    ChoiceButton *choice(int index) const;
    int current() const { return m_group.checkedId(); }
    void setCurrent(int index);
    void setChoiceVisible(int index, bool visible);
    int count() const { return static_cast<int>(m_group.buttons().size()); }

Q_SIGNALS:
    void chosen(int index);

private:
    QButtonGroup m_group;
    bool m_dark;
};

} // namespace nuvaro
