#pragma once

#include <QWidget>

#include <optional>

namespace nuvaro {

class UiContext;

// The root panel: applies the theme the operator chose and shows the sign-in screen or the inbox.
class Panel : public QWidget {
    Q_OBJECT
public:
    Panel(UiContext &context, const std::optional<QString> &rp, bool signedIn, QWidget *parent = nullptr);

    bool signedIn() const { return m_signedIn; }
    QWidget *firstScreen() const { return m_first; }
    // Only the sign-in screen has a use for a reset code; the signed-in console keeps what it shows.
    void openResetCode(const QString &code);

    // Light or dark colours and the one stylesheet, for the whole application.
    static void applyTheme(bool dark);

private:
    QWidget *withNavigator(UiContext &context, QWidget *home);

    bool m_signedIn;
    QWidget *m_first;
};

} // namespace nuvaro
