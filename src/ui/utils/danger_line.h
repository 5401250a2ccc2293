#pragma once

#include <QLabel>

class QString;
class QWidget;

namespace nuvaro {

// A line in the danger colour that says what the service did not do. It shows and hides as a banner does
// (setBannerVisible): a refusal that arrives while a button is held waits for its release, so a screen that
// simply calls setVisible, show or hide on it never moves a button from under the pointer.
class DangerLine : public QLabel {
    Q_OBJECT
public:
    DangerLine(const QString &text, bool dark, QWidget *parent);

    void setVisible(bool visible) override;

private:
    bool m_applying = false;
};

// A hidden danger line; the screen shows it.
QLabel *dangerLine(const QString &text, bool dark, QWidget *parent);

} // namespace nuvaro
