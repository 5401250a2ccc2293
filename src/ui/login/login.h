#pragma once

#include "ui/login/bloc/login_bloc.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <optional>

class QStackedLayout;

namespace nuvaro {

class LoginPage;
class UiContext;

// The sign-in screen: one of four pages chosen by the state holder, the result dialogs, and the hand-over
// to the console once the operator is signed in.
class Login : public QWidget {
    Q_OBJECT
public:
    enum class Page { SignIn, SignUp, Forget, NewPassword };

    Login(UiContext &context, bool dark, std::optional<QString> rp, QWidget *parent = nullptr);
    ~Login() override;

    LoginBloc &bloc() const { return *m_bloc; }
    Page page() const { return m_page; }
    LoginPage *currentPage() const { return m_current; }

    // The new-password page for a code that came while the screen was already open.
    void openResetCode(const QString &code);

    static Page pageOf(const LoginState &state);
    // The decorative picture behind the pages, drawn here rather than loaded.
    static QPixmap backgroundPicture(bool dark);

Q_SIGNALS:
    void openApp();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onState();
    void showPage(Page page);
    void showDialogFor(const LoginState &state);
    void markFields(const LoginState &state);
    void askSignUp(const QString &name, const QString &mail, const QString &password, const QString &repeat);
    void askPasswordChange(const QString &password, const QString &repeat);

    UiContext &m_context;
    bool m_dark;
    std::optional<QString> m_rp;
    std::shared_ptr<LoginBloc> m_bloc;
    QWidget *m_body;
    QStackedLayout *m_pages;
    LoginPage *m_current = nullptr;
    Page m_page = Page::SignIn;
    QString m_recoveryMail;
    QPixmap m_background;
    bool m_loaded = false;
};

} // namespace nuvaro
