#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace nuvaro {

class AppLocalizations;

// The bar over a settings screen: "Back" on the start side, the screen's title and, under it, what the
// screen belongs to (the widget's name). Escape anywhere in the screen means the same as Back.
class SettingsNavBar : public QFrame {
    Q_OBJECT
public:
    SettingsNavBar(const QString &title, const QString &subtitle, const AppLocalizations &texts, bool dark,
                   QWidget *parent = nullptr);
    QToolButton *backButton() const { return m_back; }

Q_SIGNALS:
    void backRequested();

private:
    QToolButton *m_back;
};

} // namespace nuvaro
