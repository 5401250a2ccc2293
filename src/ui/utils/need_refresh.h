#pragma once

#include <QWidget>

class QPushButton;

namespace nuvaro {

class AppLocalizations;

// Shown instead of the inbox once the window crossed the wide/narrow boundary: the layout was chosen for
// the old width, and only a restart chooses again.
class NeedRefresh : public QWidget {
    Q_OBJECT
public:
    NeedRefresh(const AppLocalizations &texts, bool dark, QWidget *parent = nullptr);

    QPushButton *refreshButton() const { return m_button; }

Q_SIGNALS:
    void refreshRequested();

private:
    QPushButton *m_button;
};

} // namespace nuvaro
