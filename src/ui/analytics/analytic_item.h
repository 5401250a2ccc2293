#pragma once

#include <QWidget>

class QLabel;

namespace nuvaro {

// One figure of a statistics screen: the value in large text over what it counts. A figure with a key can
// be chosen (a click, Enter or Space) to see it day by day; the chosen one is outlined.
class AnalyticItem : public QWidget {
    Q_OBJECT
public:
    AnalyticItem(const QString &label, const QString &value, QWidget *parent = nullptr);

    QString label() const;
    QString value() const;
    QString figure() const { return m_figure; }
    // Makes the figure one that can be chosen; "" leaves it a plain figure.
    void setFigure(const QString &figure, bool dark);
    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);

Q_SIGNALS:
    void chosen(const QString &figure);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QLabel *m_value;
    QLabel *m_label;
    QString m_figure;
    bool m_dark = false;
    bool m_chosen = false;
    bool m_hovered = false;
};

} // namespace nuvaro
