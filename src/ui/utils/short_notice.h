#pragma once

#include <QLabel>
#include <QTimer>

namespace nuvaro {

// A few words at the foot of a window for a moment, saying that an act was done where nothing else on
// screen shows it (a copy to the clipboard). A newer notice over the same window takes the old one's place.
class ShortNotice : public QLabel {
    Q_OBJECT
public:
    static constexpr int kShownMs = 1800;

    static ShortNotice *say(QWidget *from, const QString &text);
    // The notice shown over the window of `from` now, or none.
    static ShortNotice *shownOver(QWidget *from);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ShortNotice(QWidget *window);
    void place();

    QTimer m_hide;
};

} // namespace nuvaro
