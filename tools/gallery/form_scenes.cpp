/*
 * Pictures the offline mode, start conversation and mail pages, each fed with fixed state. A scene
 * here is a name plus a function that makes the state for a language; formScene() supplies the
 * rest, building the screen, showing that state and handing the widget back. The offline and start
 * conversation pages share one list of sample fields, taken whole, cut short or by position.
 */
#include "gallery.h"
#include "sample_widget.h"

#include "core/l10n/app_localizations.h"
#include "ui/mail/mail_screen.h"
#include "ui/offline_mode/offline_mode_screen.h"
#include "ui/start_conv/start_conv_screen.h"
#include "ui/utils/ui_context.h"

#include <functional>

namespace nuvaro {
namespace {

// Order counts: the field editor scene takes position 1, the work mail, and the filled start
// conversation scene keeps the first two entries.
QList<MField> visitorFields(bool fa) {
    return {MField{pick(fa, "نام و نام خانوادگی", "Full name"), QStringLiteral("1"), true},
            MField{pick(fa, "ایمیل کاری", "Work mail"), QStringLiteral("2"), true},
            MField{pick(fa, "شماره همراه", "Mobile"), QStringLiteral("3"), false},
            MField{pick(fa, "نام شرکت", "Company"), QStringLiteral("0"), false}};
}

// With filled false the message and the fields keep their defaults. storeFailed is set separately,
// so a failed store can be pictured with its content still in place.
OfflineModeShowData offlineData(bool fa, bool filled, bool storeFailed) {
    OfflineModeShowData data;
    data.showMessage = filled;
    if (filled) {
        data.message = pick(fa, "الان کسی آنلاین نیست. پیام بگذارید تا صبح فردا پاسخ بدهیم.",
                            "No one is online now. Leave a message and we will answer by tomorrow morning.");
        data.fields = visitorFields(fa);
    }
    data.storeFailed = storeFailed;
    return data;
}

// Fits a screen whose constructor takes these arguments and whose showState() accepts State. Both
// types are written out at the call: Screen appears in no parameter, and State cannot be deduced
// from a lambda. A lambda may return one concrete state, such as OfflineModeShowData, because
// std::function converts the result to State.
template <class Screen, class State>
Scene formScene(const QString &name, std::function<State(bool fa)> state) {
    // state is kept by value and called on each build, so the language is chosen per picture and
    // not when the list is made.
    return Scene{name, QSize(760, 760), [state](UiContext &c, bool dark) -> QWidget * {
                     const bool fa = c.texts().isRightToLeft();
                     auto *screen = new Screen(c, {sampleBookstore(fa), dark}, nullptr, false);
                     screen->showState(state(fa));
                     return screen;
                 }};
}

// Fixes both template arguments, so the offline scenes give just a name and a lambda even though
// their lambdas return different types.
Scene offlineScene(const QString &name, std::function<OfflineModeScreenState(bool fa)> state) {
    return formScene<OfflineModeScreen, OfflineModeScreenState>(name, std::move(state));
}

} // namespace

std::vector<Scene> formScenes() {
    return {
        offlineScene(QStringLiteral("offline-mode-empty"),
                     [](bool fa) { return offlineData(fa, false, false); }),
        offlineScene(QStringLiteral("offline-mode-filled"),
                     [](bool fa) { return offlineData(fa, true, false); }),
        offlineScene(QStringLiteral("offline-mode-store-failed"),
                     [](bool fa) { return offlineData(fa, true, true); }),
        offlineScene(QStringLiteral("offline-mode-field-editor"),
                     [](bool fa) { return OfflineModeField{visitorFields(fa).at(1)}; }),
        formScene<StartConvScreen, StartConvState>(QStringLiteral("start-conv-filled"),
                                                   [](bool fa) {
                                                       StartConvShowData data;
                                                       data.showMessage = true;
                                                       data.message =
                                                           pick(fa, "پیش از گفتگو خودتان را معرفی کنید.",
                                                                "Tell us who you are before we chat.");
                                                       // Starts at position 0 and takes two of the four
                                                       // fields, the name and the work mail.
                                                       data.fields = visitorFields(fa).mid(0, 2);
                                                       return data;
                                                   }),
        formScene<StartConvScreen, StartConvState>(QStringLiteral("start-conv-new-field"),
                                                   [](bool) { return StartConvField{}; }),
        formScene<MailScreen, MailScreenState>(QStringLiteral("mail-defaults"),
                                               [](bool) { return MailScreenLoaded{}; }),
        formScene<MailScreen, MailScreenState>(QStringLiteral("mail-stored"),
                                               [](bool fa) {
                                                   // The values are given by position and have to
                                                   // follow the order MailScreenLoaded expects;
                                                   // swapping two of the flags would still compile.
                                                   return MailScreenLoaded{
                                                       true, pick(fa, "پاسخ شما رسید", "Your answer is here"),
                                                       pick(fa, "اپراتور ما به پیام شما پاسخ داد.",
                                                            "Our operator answered your message."),
                                                       false, false};
                                               }),
    };
}

} // namespace nuvaro
