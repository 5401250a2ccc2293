/*
 * Connects LoginBloc to the sign-in pages. Signals of the current page become events for the bloc;
 * each state that comes back goes through onState, which picks the page, marks fields and queues a
 * dialog. Closing a dialog often adds another event, which moves the bloc on to the next plain
 * page state. Only one page exists at a time, held in m_current with its kind in m_page.
 * LoginLoaded, which may carry a reset code, is sent at the first showing.
 */
#include "ui/login/login.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "core/overloaded.h"
#include "ui/login/forget2_part.h"
#include "ui/login/forget_pass_part.h"
#include "ui/login/sign_in_part.h"
#include "ui/login/sign_up_part.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadialGradient>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kBodyWidth = 500;

QWidget *topBar(const AppLocalizations &texts, bool dark, QWidget *parent) {
    auto *bar = new QFrame(parent);
    bar->setProperty("role", QStringLiteral("bar"));
    if (dark) bar->setStyleSheet(QStringLiteral("QFrame { background: #20232B; }"));
    bar->setFixedHeight(52);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 0, 12, 0);
    auto *home = new QPushButton(texts.loginMainPage(), bar);
    home->setProperty("role", QStringLiteral("text"));
    // Tab reaches it as it reaches every button; a click leaves the keyboard in the field being typed in.
    home->setFocusPolicy(Qt::TabFocus);
    auto *title = new QLabel(texts.loginTitle(), bar);
    title->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold;"));
    row->addWidget(home);
    row->addStretch();
    row->addWidget(title);
    row->addStretch();
    // Balances the button on the other side: with equal widths at both ends, the two stretches
    // keep the title in the middle of the bar.
    row->addSpacing(home->sizeHint().width());
    return bar;
}

} // namespace

Login::Login(UiContext &context, bool dark, std::optional<QString> rp, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_dark(dark)
    , m_rp(std::move(rp))
    , m_bloc(
          std::make_shared<LoginBloc>(context.app().operatorRepository(), &context.app().connectionNotice()))
    , m_body(new QWidget(this))
    , m_pages(new QStackedLayout())
    , m_background(backgroundPicture(dark)) {
    // The name lets the style sheet below colour this widget alone and not its children.
    setObjectName(QStringLiteral("page"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    if (dark) setStyleSheet(QStringLiteral("QWidget#page { background: #20232B; }"));
    m_body->setMaximumWidth(kBodyWidth);
    m_body->setLayout(m_pages);
    // The body takes the width first, up to kBodyWidth; what is left goes to the stretches on both
    // sides and centres it.
    auto *centre = new QHBoxLayout();
    centre->addStretch();
    centre->addWidget(m_body, 1);
    centre->addStretch();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(topBar(context.texts(), dark, this));
    // Spare height is split one to two: of 300 pixels, 100 go above the body and 200 below, so it
    // sits a little above the middle.
    column->addStretch(1);
    column->addLayout(centre);
    column->addStretch(2);
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &Login::onState);
    // A request that failed on the way leaves the page usable again; the window's notice says why.
    connect(m_bloc.get(), &BlocBase::failed, this, [this] {
        if (m_current) m_current->setBusy(false);
    });
    showPage(Page::SignIn);
}

// The bloc is held by a shared pointer, so dropping ours need not end it; it is closed explicitly.
Login::~Login() {
    m_bloc->close();
}

// Sign-in is the fallback: a state without a branch of its own, such as the sign-in waiting state
// or a failed login, lands there. A new state that belongs to another page needs a branch here, or
// it would throw the user back to sign-in.
Login::Page Login::pageOf(const LoginState &state) {
    return std::visit(Overloaded{
                          [](const LoginOpenSignup &) { return Page::SignUp; },
                          [](const LoginSignupWaitForProcces &) { return Page::SignUp; },
                          [](const LoginSignUpDataMissing &) { return Page::SignUp; },
                          [](const LoginSignUpFormatIsNotValid &) { return Page::SignUp; },
                          [](const LoginPassFormatNotValid &) { return Page::SignUp; },
                          [](const LoginSignUpFailed &) { return Page::SignUp; },
                          [](const LoginSignupEmailSent &) { return Page::SignUp; },
                          [](const LoginOpenForget &) { return Page::Forget; },
                          [](const ForgetEmailFormatIsNotValid &) { return Page::Forget; },
                          [](const LoginOpenRpScreen &) { return Page::NewPassword; },
                          [](const auto &) { return Page::SignIn; },
                      },
                      state);
}

void Login::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Show events come again whenever the widget is hidden and shown; the bloc must be started
    // only once.
    if (m_loaded) return;
    m_loaded = true;
    m_bloc->add(LoginLoaded{m_rp});
    // Queued so that the focus is set after the showing is done. By then the page may have been
    // replaced, so m_current is read when the timer fires.
    QTimer::singleShot(0, this, [this] {
        if (m_current) m_current->focusFirstField();
    });
}

// The code is kept in m_rp in either case. On a screen already shown, a second LoginLoaded makes
// the bloc switch to the new-password page.
void Login::openResetCode(const QString &code) {
    m_rp = code;
    // Before the first showing, the showing itself hands the code over.
    if (m_loaded) m_bloc->add(LoginLoaded{m_rp});
}

// Opens the page, or, when it is already the current one, only updates its busy look. That
// shortcut keeps the typed text through waiting and error states: a sign-in that fails the mail
// check returns to the same fields.
void Login::showPage(Page page) {
    const bool busy = std::holds_alternative<LoginSigninWaitForProcces>(m_bloc->state()) ||
                      std::holds_alternative<LoginSignupWaitForProcces>(m_bloc->state());
    if (m_current && page == m_page) {
        m_current->setBusy(busy);
        return;
    }
    // A page's fields are new each time the page opens.
    LoginPage *next = nullptr;
    const AppLocalizations &texts = m_context.texts();
    switch (page) {
    case Page::SignIn: {
        auto *part = new SignInPart(texts, m_dark, m_body);
        connect(part, &SignInPart::signInRequested, this,
                [this](const QString &mail, const QString &password) {
                    m_bloc->add(LoginSignInRequest{mail, password});
                });
        connect(part, &SignInPart::signupClicked, this, [this] { m_bloc->add(LoginSignupClicked{}); });
        connect(part, &SignInPart::forgetClicked, this,
                [this] { m_bloc->add(LoginForgetPasswordClicked{}); });
        next = part;
        break;
    }
    case Page::SignUp: {
        auto *part = new SignUpPart(texts, m_dark, m_body);
        connect(part, &SignUpPart::signUpRequested, this, &Login::askSignUp);
        connect(part, &SignUpPart::signinClicked, this, [this] { m_bloc->add(LoginSigninClicked{}); });
        next = part;
        break;
    }
    case Page::Forget: {
        auto *part = new ForgetPassPart(texts, m_dark, m_body);
        connect(part, &ForgetPassPart::recoveryRequested, this, [this](const QString &mail) {
            // Remembered because the answering state carries only a result, while the success
            // dialog names the mail.
            m_recoveryMail = mail;
            m_bloc->add(LoginForgetPasswordSendRecoveryMail{mail});
        });
        connect(part, &ForgetPassPart::signinClicked, this, [this] { m_bloc->add(LoginSigninClicked{}); });
        next = part;
        break;
    }
    case Page::NewPassword: {
        auto *part = new Forget2Part(texts, m_dark, m_body);
        connect(part, &Forget2Part::changeRequested, this, &Login::askPasswordChange);
        next = part;
        break;
    }
    }
    // The call may come from a signal of the very page being replaced, so the page is taken out of
    // the layout now and deleted only once control is back in the event loop.
    if (m_current) {
        m_pages->removeWidget(m_current);
        m_current->deleteLater();
    }
    m_current = next;
    m_page = page;
    m_pages->addWidget(next);
    m_pages->setCurrentWidget(next);
    next->setBusy(busy);
    next->focusFirstField();
}

void Login::onState() {
    // The lambda queued below captures a copy of this state, since the bloc may have moved on
    // before the dialog opens.
    const LoginState &state = m_bloc->state();
    if (std::holds_alternative<LoginOpenApp>(state)) {
        Q_EMIT openApp();
        return;
    }
    showPage(pageOf(state));
    // Must follow showPage, because it marks the fields of whatever page is current.
    markFields(state);
    // The dialog opens once the page for its state is on screen.
    QTimer::singleShot(0, this, [this, state] { showDialogFor(state); });
}

// The cast finds out which page is open; other pages and states are left unmarked.
void Login::markFields(const LoginState &state) {
    if (auto *signIn = qobject_cast<SignInPart *>(m_current)) {
        if (std::holds_alternative<LoginSignInDataMissing>(state))
            signIn->markMissing();
        else if (std::holds_alternative<LoginEmailFormatIsNotValid>(state))
            signIn->markBadMail();
    } else if (auto *signUp = qobject_cast<SignUpPart *>(m_current)) {
        if (std::holds_alternative<LoginSignUpDataMissing>(state)) signUp->markMissing();
    }
}

void Login::showDialogFor(const LoginState &state) {
    const AppLocalizations &t = m_context.texts();
    // A dialog runs its own event loop, in which this widget can be deleted. The pointer turns
    // null then, and it is checked before any member is used again.
    QPointer<Login> self(this);
    // Shows the message, waits for it to close, then adds the follow-up event. Without one, state
    // and page stay as they are.
    auto message = [&](const QString &title, const QString &text, std::optional<LoginEvent> after) {
        errorDialog(this, title, text, t, m_dark);
        if (self && after) m_bloc->add(*after);
    };
    std::visit(Overloaded{
                   [&](const LoginSignUpFormatIsNotValid &) {
                       // The follow-up leads to LoginOpenSignup, which maps to the page already
                       // open, so the typed fields survive.
                       message(t.errorTitle(), t.invalidMail(), LoginSignupClicked{});
                   },
                   [&](const LoginPassFormatNotValid &) {
                       message(t.errorTitle(), t.passwordRule(), LoginSignupClicked{});
                   },
                   [&](const LoginSignUpFailed &) {
                       message(t.errorTitle(), t.unknownError(), LoginSignupClicked{});
                   },
                   [&](const LoginSignupEmailSent &) {
                       message(t.successTitle(), t.signupDone(), LoginSigninClicked{});
                   },
                   [&](const ForgetEmailFormatIsNotValid &) {
                       message(t.errorTitle(), t.invalidMail(), LoginForgetPasswordClicked{});
                   },
                   [&](const LoginOpenForget &forget) {
                       // These strings come from LoginBloc::sendRecoveryMail. Any other text, as
                       // when the page is simply opened, shows no dialog.
                       if (forget.message == QStringLiteral("OpNotFound"))
                           message(t.errorTitle(), t.mailUnknown(), std::nullopt);
                       else if (forget.message == QStringLiteral("NoError.MailSent!"))
                           message(t.successTitle(), t.recoverySentTo() + u' ' + m_recoveryMail,
                                   LoginSigninClicked{});
                   },
                   [&](const LoginOpenRpScreen &rp) {
                       if (rp.result == QStringLiteral("ok"))
                           message(t.successTitle(), t.passwordChanged(), LoginSigninClicked{});
                       else if (rp.result == QStringLiteral("error"))
                           message(t.errorTitle(), t.unknownError(), std::nullopt); // the password stays typed
                   },
                   [&](const LoginOperatorNotFound &) {
                       // The numbers below follow the order of this button list: 0 is the forget
                       // link, 1 is OK.
                       AlertDialog dialog(this, t.loginFailedTitle(), t.loginFailedMessage(),
                                          {t.loginForgetLink(), t.okButton()});
                       dialog.setDestructive(0);
                       dialog.setDefaultButton(1);
                       const int answer = dialog.exec();
                       if (!self) return;
                       if (answer == 0)
                           m_bloc->add(LoginForgetPasswordClicked{});
                       else
                           m_bloc->add(LoginSigninClicked{});
                   },
                   [](const auto &) {},
               },
               state);
}

// Compared before the bloc sees anything, so a filled password with an empty repeat is reported as
// differing, not as missing. Empty fields that do match are left to the bloc's own check.
void Login::askSignUp(const QString &name, const QString &mail, const QString &password,
                      const QString &repeat) {
    if (password != repeat) {
        errorDialog(this, m_context.texts().errorTitle(), m_context.texts().passwordsDiffer(),
                    m_context.texts(), m_dark);
        return;
    }
    m_bloc->add(LoginSinUpRequest{name, mail, password, repeat});
}

// Both checks have to be made here, strength first: the bloc passes a LoginPassChange on to the
// repository without looking at the password.
void Login::askPasswordChange(const QString &password, const QString &repeat) {
    const AppLocalizations &t = m_context.texts();
    if (!LoginBloc::isStrongPassword(password)) {
        errorDialog(this, t.errorTitle(), t.passwordRule(), t, m_dark);
        return;
    }
    if (password != repeat) {
        errorDialog(this, t.errorTitle(), t.passwordsDiffer(), t, m_dark);
        return;
    }
    m_bloc->add(LoginPassChange{password});
}

// Drawn once, at construction. Each disc fades from its alpha at the centre to zero at the rim, in
// one hue so that no edge shows. Dark mode adds 10 to the alpha, 26 becoming 36 for the largest
// disc.
QPixmap Login::backgroundPicture(bool dark) {
    // paintEvent counts on this height of 800 when it places the picture.
    QPixmap picture(800, 800);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = QColor::fromRgba(0xFF007AFF);
    // Soft overlapping discs, like light through tinted glass.
    const struct {
        QPointF centre;
        qreal radius;
        int alpha;
    } discs[] = {{{400, 400}, 380, 26}, {{560, 260}, 220, 34}, {{250, 560}, 180, 30}, {{600, 600}, 120, 40}};
    for (const auto &disc : discs) {
        QRadialGradient glow(disc.centre, disc.radius);
        QColor inner = accent;
        inner.setAlpha(dark ? disc.alpha + 10 : disc.alpha);
        QColor outer = accent;
        outer.setAlpha(0);
        glow.setColorAt(0, inner);
        glow.setColorAt(1, outer);
        painter.setBrush(glow);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(disc.centre, disc.radius, disc.radius);
    }
    return picture;
}

// Children are painted after their parent, so the picture stays behind the page. In a window 900
// high its top lies at 900 - 800 + 200 = 300, and its last 200 rows fall below the edge.
void Login::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    // 100 to the left of and 200 below the lower-left corner: only its upper right shows.
    painter.drawPixmap(-100, height() - 800 + 200, m_background);
}

} // namespace nuvaro
