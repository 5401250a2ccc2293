/*
 * Turns alert texts into modal gallery scenes. Each entry pairs a scene name with a wording
 * function, and alertScene wraps the two in a builder that runs later, when the gallery renders.
 * Only then is the wording asked for, with the texts of the context in hand, so one entry serves
 * both languages. Where one place can show several alerts, longest picks among them at that same
 * moment. A wording is a plain function pointer and so can hold no state: sample names, paths and
 * counts are written inside it.
 */
#include "gallery.h"

#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "data/condition.h"
#include "ui/root/damaged_store_dialog.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/ui_context.h"

#include <QStringList>

#include <algorithm>

namespace nuvaro {
namespace {

// What one alert of the console says: its title, its message and its buttons, the first the default.
struct AlertWords {
    QString title;
    QString message;
    // Positions count here: the destructive index of alertScene is zero-based into this list, so
    // in a pair of keep and remove the act is 1.
    QStringList buttons;
};

using AlertWording = AlertWords (*)(const AppLocalizations &texts);

// Of the alerts that one place can show, the one with the most to say: it is the one that could lose lines.
AlertWords longest(std::initializer_list<AlertWords> alerts) {
    // The list must not be empty, because the iterator is dereferenced unchecked. Length is
    // counted in UTF-16 units, not drawn width, and of equal messages the first wins. The winner
    // is returned by value since the list's own storage ends with the call.
    return *std::max_element(alerts.begin(), alerts.end(), [](const AlertWords &a, const AlertWords &b) {
        return a.message.size() < b.message.size();
    });
}

// `destructive`: the button drawn as the act that cannot be undone, as the console's questions draw it.
Scene alertScene(const char *name, AlertWording wording, int destructive = -1) {
    // The name must be Latin-1. The final true in the scene makes it modal, so Gallery::renderOne
    // shows it over an empty host and grabs the dialog itself.
    return Scene{QString::fromLatin1(name), QSize(1000, 700),
                 [wording, destructive](UiContext &c, bool) -> QWidget * {
                     const AlertWords words = wording(c.texts());
                     // Made without a parent: renderOne gives it one later and deletes it after
                     // the picture.
                     auto *dialog = new AlertDialog(nullptr, words.title, words.message, words.buttons);
                     // The default of -1 leaves every button unmarked; 0 would mark the first.
                     if (destructive >= 0) dialog->setDestructive(destructive);
                     return dialog;
                 },
                 true};
}

// A question the console asks before it acts (askBeforeActing): the act is the second, destructive button.
Scene askScene(const char *name, AlertWording wording) {
    // The index is fixed at 1, so a wording passed here must list the button that stays first and
    // the act second, as menuConditionRemoval does.
    return alertScene(name, wording, 1);
}

AlertWords signInResult(const AppLocalizations &t) {
    const QString mail = QStringLiteral("maryam.hosseini.bookshop@example.com");
    // The choice is made anew for each language, so the Persian and the English picture may show
    // different outcomes. The recovery message competes with the mail address already joined to
    // it, which is why the address is part of the candidate and not added afterwards.
    return longest({{t.errorTitle(), t.invalidMail(), {t.okButton()}},
                    {t.errorTitle(), t.passwordRule(), {t.okButton()}},
                    {t.errorTitle(), t.unknownError(), {t.okButton()}},
                    {t.errorTitle(), t.passwordsDiffer(), {t.okButton()}},
                    {t.errorTitle(), t.mailUnknown(), {t.okButton()}},
                    {t.successTitle(), t.signupDone(), {t.okButton()}},
                    {t.successTitle(), t.recoverySentTo() + u' ' + mail, {t.okButton()}},
                    {t.successTitle(), t.passwordChanged(), {t.okButton()}}});
}

AlertWords groupResult(const AppLocalizations &t) {
    return longest({{t.groupSuccess(), t.groupSent(), {t.groupOk()}},
                    {t.groupError(), t.unknownError(), {t.groupOk()}}});
}

AlertWords damagedStore(const AppLocalizations &t) {
    // A full path with a time stamp, given so that the message is pictured with a long stretch of
    // text that has no spaces to break at.
    const QString aside =
        QStringLiteral("/home/maryam/.local/share/nuvaro/nuvaro.db.damaged-20270104-163302");
    return {t.storeDamagedTitle(), withDamagedCopy(t.storeDamagedMessage(), aside), {t.okButton()}};
}

AlertWords uploadTooLarge(const AppLocalizations &t) {
    // Held in a local variable because replace edits in place. It swaps each character 4 for 25,
    // so a limit written as 4 is pictured one digit wider.
    QString message = t.chatUploadTooLarge();
    message.replace(u'4', QStringLiteral("25"));
    return {t.chatErrorTitle(), message, {t.chatOk()}};
}

AlertWords menuConditionRemoval(const AppLocalizations &t) {
    // The result is dereferenced at once, so the key has to be one that the catalogue knows. The
    // copy lets the value be set without touching the catalogue.
    Condition page = *Condition::fromCatalogue(QStringLiteral("addressCon"), t.isRightToLeft());
    page.v = QStringLiteral("/checkout/payment");
    return {t.menuConditionRemoveTitle(),
            t.menuConditionRemoveAsk().arg(isolatedName(page.label())),
            {t.menuConditionKeep(), t.menuConditionRemoveYes()}};
}

} // namespace

// Every alert the console opens, each with the longest text it can carry, so that no line of it is lost.
std::vector<Scene> dialogScenes() {
    // The order here is the order of rendering. The two helpers differ only in the mark on the
    // act: dialog-menu-delete goes through alertScene and has no button marked, while
    // dialog-menu-discard goes through askScene and has its second one marked.
    return {
        alertScene("dialog-no-widget",
                   [](const AppLocalizations &t) -> AlertWords {
                       // The lambdas capture nothing, which is what lets them convert to
                       // AlertWording. Their return type is spelled out because a braced list
                       // alone gives the compiler nothing to deduce.
                       return {t.noWidgetTitle(), t.noWidgetText(), {t.noWidgetButton()}};
                   }),
        alertScene("dialog-no-charge",
                   [](const AppLocalizations &t) -> AlertWords {
                       return {t.noChargeTitle(), t.noChargeText(), {t.noChargeButton()}};
                   }),
        alertScene("dialog-sign-in-result", signInResult),
        alertScene("dialog-widget-denied",
                   [](const AppLocalizations &t) -> AlertWords {
                       return {t.wiSettingsDeniedTitle(), t.wiSettingsDeniedText(), {t.wiSettingsOk()}};
                   }),
        alertScene("dialog-widget-delete-ask",
                   [](const AppLocalizations &t) -> AlertWords {
                       return {t.wiSettingsWarning(),
                               t.wiSettingsDeleteAsk(),
                               {t.wiSettingsNo(), t.wiSettingsYesDelete()}};
                   }),
        alertScene("dialog-widget-delete-alert",
                   [](const AppLocalizations &t) -> AlertWords {
                       return {t.wiSettingsAlert(),
                               t.wiSettingsDeleteAlert(),
                               {t.wiSettingsNo(), t.wiSettingsYesDelete()}};
                   }),
        alertScene("dialog-operator-delete",
                   [](const AppLocalizations &t) -> AlertWords {
                       return {t.wiOpDeleteTitle(), t.wiOpDeleteAsk(), {t.wiOpNo(), t.wiOpYesDelete()}};
                   }),
        alertScene("dialog-add-operator-passwords",
                   [](const AppLocalizations &t) -> AlertWords {
                       return {t.addOpErrorTitle(), t.passwordsDiffer(), {t.addOpOk()}};
                   }),
        alertScene("dialog-department-delete",
                   [](const AppLocalizations &t) -> AlertWords {
                       return {t.depDeleteTitle(), t.depDeleteAsk(), {t.depNo(), t.depYesDelete()}};
                   }),
        alertScene("dialog-group-result", groupResult),
        alertScene("dialog-menu-delete",
                   [](const AppLocalizations &t) -> AlertWords {
                       return {t.menuDeleteTitle(), t.menuDeleteAsk(), {t.menuNo(), t.menuYesDelete()}};
                   }),
        askScene("dialog-menu-discard",
                 [](const AppLocalizations &t) -> AlertWords {
                     return {t.unsavedTitle(), t.menuDiscardAsk(), {t.unsavedStay(), t.unsavedLeave()}};
                 }),
        askScene("dialog-details-discard",
                 [](const AppLocalizations &t) -> AlertWords {
                     return {t.unsavedTitle(), t.wiInfoUnsavedAsk(), {t.unsavedStay(), t.unsavedLeave()}};
                 }),
        askScene("dialog-close-list",
                 [](const AppLocalizations &t) -> AlertWords {
                     // A three-digit count, so that the question is pictured with a wide number in
                     // it.
                     return {t.convCloseAll(), t.convCloseAllAsk().arg(128), {t.askNo(), t.convCloseAllYes()}};
                 }),
        askScene("dialog-close-all-teams",
                 [](const AppLocalizations &t) -> AlertWords {
                     const QString name = isolatedName(QStringLiteral("مریم حسینی کتاب‌فروش"));
                     // Both values go into one arg call, which fills the placeholders in a single
                     // pass: a percent sign inside the name could not be taken for the second
                     // placeholder. That form takes strings only, hence the count as text.
                     return {t.chatCloseAllTeams(),
                             t.chatCloseAllTeamsAsk().arg(name, QStringLiteral("12")),
                             {t.askNo(), t.chatCloseAllTeamsYes()}};
                 }),
        alertScene("dialog-help-delete",
                   [](const AppLocalizations &t) -> AlertWords {
                       return {t.hcAlert(), t.hcDeleteAsk(), {t.hcNo(), t.hcYesDelete()}};
                   }),
        alertScene("dialog-article-no-title",
                   [](const AppLocalizations &t) -> AlertWords {
                       return {t.artError(), t.artEnterTitle(), {t.artOk()}};
                   }),
        alertScene("dialog-upload-too-large", uploadTooLarge),
        alertScene("dialog-store-damaged", damagedStore),
        askScene("dialog-menu-condition-remove", menuConditionRemoval),
        alertScene("dialog-link-not-opened",
                   [](const AppLocalizations &t) -> AlertWords {
                       // A left-to-right address inside a sentence that may run right to left; it
                       // is isolated before it is inserted so that its punctuation keeps its
                       // place.
                       const QString address =
                           QStringLiteral("https://nuvaro.example/doc/widget-api?lang=fa");
                       return {t.linkNotOpenedTitle(),
                               t.linkNotOpenedText().arg(isolateFirstStrong(address)),
                               {t.linkNotOpenedClose(), t.linkNotOpenedCopy()}};
                   }),
        alertScene("dialog-store-damaged-later",
                   [](const AppLocalizations &t) -> AlertWords {
                       // Unlike dialog-store-damaged, this message carries no path.
                       return {t.storeDamagedTitle(), t.storeDamagedLaterMessage(), {t.okButton()}};
                   }),
    };
}

} // namespace nuvaro
