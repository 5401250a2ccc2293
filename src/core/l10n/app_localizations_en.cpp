/*
 * Supplies the English wording for screens, dialogs, tray, notifications and error notices, one
 * const method per text, each returning a fixed QString. The methods read and change no state, so
 * they may be called in whatever order and give the same answer each time. Texts holding %1, %2 or
 * %3 are templates to be filled with QString::arg; a few use plain words such as NAME, TITLE,
 * <FILE> and <CODE> as markers instead. Two lists are comma-joined strings whose order carries
 * meaning. Many failure texts also state what became of the user's data, so such wording and the
 * behaviour it describes must change together.
 */
#include "core/l10n/app_localizations_en.h"

namespace nuvaro {

// QStringLiteral lays out the UTF-16 data at compile time, so returning by value copies no
// characters. A caller that edits its result gets a private copy, and the text held here stays as
// it was; the same goes for the methods below.
QString AppLocalizationsEn::needRefreshTitle() const {
    return QStringLiteral("Refresh is required");
}
// Blames a resized window, so the sentence fits that cause alone; a refresh needed for another
// reason wants a text of its own rather than this one.
QString AppLocalizationsEn::needRefreshExplanation() const {
    return QStringLiteral("You have resized the Nuvaro window. So you have to refresh the page");
}
QString AppLocalizationsEn::needRefreshButton() const {
    return QStringLiteral("Refresh Page");
}
// The same English words come back from whFrom and whTo and from statsFrom and statsTo. They are
// separate literals, so a new wording here leaves those two pairs as they are.
QString AppLocalizationsEn::clockRangeFrom() const {
    return QStringLiteral("From");
}
QString AppLocalizationsEn::clockRangeTo() const {
    return QStringLiteral("To");
}
QString AppLocalizationsEn::clockRangeOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::copyButton() const {
    return QStringLiteral("Copy");
}
QString AppLocalizationsEn::signInPlaceholder() const {
    return QStringLiteral("Sign in to Nuvaro");
}
QString AppLocalizationsEn::connectionProblem() const {
    return QStringLiteral("Connection problem");
}
QString AppLocalizationsEn::storeDamagedTitle() const {
    return QStringLiteral("Local data was damaged");
}
// arg() puts the path of the kept file in place of %1: with "/tmp/a.db" the last line reads
// "/tmp/a.db". Without that call the user would see a bare "%1". The \n gives the path a line of
// its own, where a long one can be read apart from the sentence.
QString AppLocalizationsEn::storeDamagedMessage() const {
    return QStringLiteral("Nuvaro's local data could not be read, so it was set aside and started afresh. Conversations and messages are fetched from the server again. The damaged file is kept at:\n%1");
}
// storeBusy, storeFull and storeFailed name three causes but make one promise: new messages are
// kept and saving happens later. They are true only while the unsaved messages are still held
// somewhere, so code that drops them needs other words.
QString AppLocalizationsEn::storeBusy() const {
    return QStringLiteral("Another program is using the local data; new messages are kept and will be saved when it lets go");
}
QString AppLocalizationsEn::storeFull() const {
    return QStringLiteral("The disk is full; new messages are kept and will be saved once there is room");
}
QString AppLocalizationsEn::storeFailed() const {
    return QStringLiteral("The local data cannot be written now; new messages are kept and saving is tried again");
}
// Speaks of messages that "were waiting", so it makes sense only as the good end to storeBusy,
// storeFull or storeFailed. Shown after an ordinary save it would tell of a delay the user never
// heard about.
QString AppLocalizationsEn::storeWritesSaved() const {
    return QStringLiteral("The messages that were waiting are saved");
}
// Claims that nothing was changed. That fits a request the service answered with a refusal, not
// one whose answer never came, where the outcome is open; connectionProblem names that case
// without making the claim.
QString AppLocalizationsEn::serviceRefused() const {
    return QStringLiteral("The service did not accept that; nothing was changed");
}
QString AppLocalizationsEn::streamLive() const {
    return QStringLiteral("Connected");
}
// The trailing "…" is one character, U+2026, not three dots. Code that compares or trims these
// status texts has to use the same character, and the source has to be read as UTF-8 for it to
// survive.
QString AppLocalizationsEn::streamConnecting() const {
    return QStringLiteral("Connecting…");
}
// Announces that another try is coming, which streamRefused does not. The two must not be swapped:
// one asks the user to wait, the other reports a refusal with no retry promised.
QString AppLocalizationsEn::streamOffline() const {
    return QStringLiteral("Offline; retrying…");
}
// Stands between streamConnecting and streamLive: it says that older events are still arriving.
// Showing "Connected" at this stage would suggest that what is on screen is already up to date.
QString AppLocalizationsEn::streamCatchingUp() const {
    return QStringLiteral("Catching up…");
}
QString AppLocalizationsEn::streamRefused() const {
    return QStringLiteral("Offline: the service refused the connection");
}
QString AppLocalizationsEn::loginMainPage() const {
    return QStringLiteral("Main page");
}
QString AppLocalizationsEn::loginTitle() const {
    return QStringLiteral("Login to account");
}
QString AppLocalizationsEn::loginHeading() const {
    return QStringLiteral("Login");
}
QString AppLocalizationsEn::loginMail() const {
    return QStringLiteral("Mail");
}
QString AppLocalizationsEn::loginPassword() const {
    return QStringLiteral("Password");
}
QString AppLocalizationsEn::loginButton() const {
    return QStringLiteral("Login");
}
QString AppLocalizationsEn::loginSignupLink() const {
    return QStringLiteral("Sign up");
}
QString AppLocalizationsEn::loginOr() const {
    return QStringLiteral("or");
}
QString AppLocalizationsEn::loginForgetLink() const {
    return QStringLiteral("Forget password");
}
QString AppLocalizationsEn::signupHeading() const {
    return QStringLiteral("Sign-up");
}
QString AppLocalizationsEn::signupName() const {
    return QStringLiteral("Operator Name");
}
QString AppLocalizationsEn::signupRepeat() const {
    return QStringLiteral("Repeat pass");
}
QString AppLocalizationsEn::signupButton() const {
    return QStringLiteral("Sign up");
}
QString AppLocalizationsEn::backToLogin() const {
    return QStringLiteral("Login");
}
QString AppLocalizationsEn::forgetHeading() const {
    return QStringLiteral("Forget password");
}
QString AppLocalizationsEn::forgetButton() const {
    return QStringLiteral("Send recovery mail");
}
QString AppLocalizationsEn::newPassword() const {
    return QStringLiteral("New password");
}
QString AppLocalizationsEn::newPasswordRepeat() const {
    return QStringLiteral("Repeat new pass");
}
QString AppLocalizationsEn::changePasswordButton() const {
    return QStringLiteral("Change Password");
}
QString AppLocalizationsEn::errorTitle() const {
    return QStringLiteral("Error");
}
QString AppLocalizationsEn::successTitle() const {
    return QStringLiteral("Success");
}
QString AppLocalizationsEn::okButton() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::passwordsDiffer() const {
    return QStringLiteral("The password and its repetition are not the same");
}
// The minimum of 8 and the need for letters and numbers are written as words, with no marker to
// fill, so a changed check needs a changed sentence. By this rule "abcdef1" is too short with 7
// characters, "abcdefgh" lacks a number, and "abcdefg1" passes.
QString AppLocalizationsEn::passwordRule() const {
    return QStringLiteral(
        "The password must be at least 8 characters long and contain English letters and numbers");
}
QString AppLocalizationsEn::invalidMail() const {
    return QStringLiteral("Please enter a valid email");
}
// Names no cause and gives no advice, so it is the last resort when no more exact text fits.
QString AppLocalizationsEn::unknownError() const {
    return QStringLiteral("Unfortunately, an unknown error has occurred");
}
// Tells the user to enter with the new email and password, so the sentence holds only once the
// account can really be used; a sign-up that still awaits a further step would need other words.
QString AppLocalizationsEn::signupDone() const {
    return QStringLiteral(
        "Your registration has been completed. Now you can enter the system with your email and password");
}
QString AppLocalizationsEn::mailUnknown() const {
    return QStringLiteral("This mail doesn`t exist");
}
// Ends without marker, colon or space, so arg() has nothing to fill here. An address has to be
// joined on outside, with its own space: this text, " " and the address.
QString AppLocalizationsEn::recoverySentTo() const {
    return QStringLiteral("The e-mail was sent to");
}
QString AppLocalizationsEn::passwordChanged() const {
    return QStringLiteral("Your account password changed successfully");
}
QString AppLocalizationsEn::loginFailedTitle() const {
    return QStringLiteral("Login Failed");
}
// Names the username and the password together, so the user is not told which of the two was
// wrong. Splitting it in two would give that away.
QString AppLocalizationsEn::loginFailedMessage() const {
    return QStringLiteral("The username or password is incorrect");
}
// This one and fieldMailInvalid complain about what was typed into an input. The other texts with
// the same prefix, from fieldKindNothing to fieldDelete, are labels for editing a form field, so
// the prefix alone does not make one group.
QString AppLocalizationsEn::fieldEmpty() const {
    return QStringLiteral("Fill this in");
}
QString AppLocalizationsEn::fieldMailInvalid() const {
    return QStringLiteral("This is not a valid mail");
}
QString AppLocalizationsEn::convTabChat() const {
    return QStringLiteral("Chat");
}
QString AppLocalizationsEn::convTabArchive() const {
    return QStringLiteral("Archive");
}
QString AppLocalizationsEn::convTabOnline() const {
    return QStringLiteral("Online Users");
}
QString AppLocalizationsEn::convTabPartners() const {
    return QStringLiteral("Partners");
}
QString AppLocalizationsEn::convSegmentMe() const {
    return QStringLiteral("Me");
}
QString AppLocalizationsEn::convSegmentWaiting() const {
    return QStringLiteral("Waiting");
}
QString AppLocalizationsEn::convSegmentOther() const {
    return QStringLiteral("Other");
}
QString AppLocalizationsEn::convSegmentConversations() const {
    return QStringLiteral("Conversations");
}
QString AppLocalizationsEn::convSegmentVisits() const {
    return QStringLiteral("Visists");
}
QString AppLocalizationsEn::convSegmentBlocked() const {
    return QStringLiteral("Blocked");
}
QString AppLocalizationsEn::convEmpty() const {
    return QStringLiteral("No Visitors yet!");
}
QString AppLocalizationsEn::convBilling() const {
    return QStringLiteral("Purchase and billing");
}
// One label carries both the present state and, in "(change)", the hint that pressing it switches
// the state. It has to be chosen by the state that holds now, not by the one a press leads to.
// homeAvailableOn gives the state without the hint.
QString AppLocalizationsEn::convAvailableOn() const {
    return QStringLiteral("You are Online (change)");
}
QString AppLocalizationsEn::convAvailableOff() const {
    return QStringLiteral("You are Offline (change)");
}
QString AppLocalizationsEn::convLogout() const {
    return QStringLiteral("Logout");
}
// Day Mode, Night Mode and the convFollowDesktop text name three choices, so a two-way switch
// between the first two does not cover all the wording there is.
QString AppLocalizationsEn::convDayMode() const {
    return QStringLiteral("Day Mode");
}
QString AppLocalizationsEn::convNightMode() const {
    return QStringLiteral("Night Mode");
}
QString AppLocalizationsEn::convAppSettings() const {
    return QStringLiteral("App Settings");
}
QString AppLocalizationsEn::convWidgetSettings() const {
    return QStringLiteral("Widget Settings");
}
QString AppLocalizationsEn::convNewWidget() const {
    return QStringLiteral("New Widget");
}
QString AppLocalizationsEn::convAllWidgets() const {
    return QStringLiteral("All widgets");
}
QString AppLocalizationsEn::convCloseAll() const {
    return QStringLiteral("Close All");
}
// %1 is the number closed and %2 the number tried, and the order of the arg() calls decides which
// is which: .arg(3).arg(5) gives "3 of 5 conversations closed." Turned round it would read "5 of
// 3".
QString AppLocalizationsEn::convClosedCount() const {
    return QStringLiteral("%1 of %2 conversations closed.");
}
// Completes convClosedCount when some were left open: what goes into %1 comes after the colon, so
// it can be one name or several already joined into one string.
QString AppLocalizationsEn::convNotClosed() const {
    return QStringLiteral("Not closed: %1");
}
// Ends by telling the user to press, so whatever shows it must react to a press by reading the
// list again. convVisitsFailed makes no such offer.
QString AppLocalizationsEn::convListFailed() const {
    return QStringLiteral("The conversation list could not be read. Press to try again.");
}
QString AppLocalizationsEn::convVisitsFailed() const {
    return QStringLiteral("The visits could not be read.");
}
// States that the conversation stays where it was. A screen that moves the row before the service
// answers has to put it back before showing this, or the text and the list disagree.
QString AppLocalizationsEn::homeMoveRefused() const {
    return QStringLiteral("The conversation was not moved: the service refused it. It stays where it was.");
}
// Like chatBlockRefused, it reports a refusal by the service and that the step did not happen; a
// lost connection is a different case, in which neither claim is certain.
QString AppLocalizationsEn::chatCloseRefused() const {
    return QStringLiteral("The conversation was not closed: the service refused it.");
}
QString AppLocalizationsEn::chatBlockRefused() const {
    return QStringLiteral("The visitor was not blocked: the service refused it.");
}
QString AppLocalizationsEn::convSearch() const {
    return QStringLiteral("Search in users");
}
QString AppLocalizationsEn::convCancelMove() const {
    return QStringLiteral("cancel");
}
QString AppLocalizationsEn::convNoMessage() const {
    return QStringLiteral("No Message");
}
QString AppLocalizationsEn::convPicture() const {
    return QStringLiteral("Picture");
}
QString AppLocalizationsEn::convVoice() const {
    return QStringLiteral("Voice");
}
QString AppLocalizationsEn::convFile() const {
    return QStringLiteral("File");
}
QString AppLocalizationsEn::convNoOperator() const {
    return QStringLiteral("Error");
}
QString AppLocalizationsEn::convUnknownVisitor() const {
    return QStringLiteral("Visitor");
}
// Lists what the search covers: name, mail, phone, IP and message. A field added to or dropped
// from the search has to be added to or dropped from this list as well.
QString AppLocalizationsEn::convSearchPlaceholder() const {
    return QStringLiteral("Search name, mail, phone, IP or message");
}
QString AppLocalizationsEn::convNoResults() const {
    return QStringLiteral("No results");
}
QString AppLocalizationsEn::convOperatorMenu() const {
    return QStringLiteral("Operator menu");
}
QString AppLocalizationsEn::convListMenu() const {
    return QStringLiteral("List menu");
}
QString AppLocalizationsEn::homeChatPlaceholder() const {
    return QStringLiteral("Please select a conversation");
}
QString AppLocalizationsEn::noChargeTitle() const {
    return QStringLiteral("No charge!");
}
// The two pieces are joined by the compiler into one literal with nothing put between them. The
// space at the end of the first is what keeps "from" and "the" apart; the other split texts in
// this file depend on the same thing.
QString AppLocalizationsEn::noChargeText() const {
    return QStringLiteral("The charge of the conversation is over. To use Nuvaro, top up your account from "
                          "the payment and billing section");
}
QString AppLocalizationsEn::noChargeButton() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::noWidgetTitle() const {
    return QStringLiteral("There is no widget");
}
QString AppLocalizationsEn::noWidgetText() const {
    return QStringLiteral("To start chatting with your users, you need to create a widget and add it to your "
                          "project to install the plugin on it");
}
QString AppLocalizationsEn::noWidgetButton() const {
    return QStringLiteral("Ok");
}
QString AppLocalizationsEn::retryButton() const {
    return QStringLiteral("Retry");
}
QString AppLocalizationsEn::homeLoadFailed() const {
    return QStringLiteral("The conversations could not be loaded");
}
QString AppLocalizationsEn::homeFirstStepPending() const {
    return QStringLiteral("Complete your profile to start");
}
QString AppLocalizationsEn::homeNewWidgetPending() const {
    return QStringLiteral("Create a widget to start");
}
QString AppLocalizationsEn::homeBack() const {
    return QStringLiteral("Back");
}
// The number follows a colon instead of standing before a noun, so one wording suits each count:
// "Unanswered conversations: 1" is as correct as "Unanswered conversations: 7". No singular twin
// is needed, unlike walCountValue.
QString AppLocalizationsEn::trayUnanswered() const {
    return QStringLiteral("Unanswered conversations: %1");
}

QString AppLocalizationsEn::chatToday() const {
    return QStringLiteral("Today");
}
// chatPicture, chatFile and chatVoice repeat the words of convPicture, convFile and convVoice.
// They are independent methods, so renaming a kind of message for the whole program means editing
// both sets.
QString AppLocalizationsEn::chatPicture() const {
    return QStringLiteral("Picture");
}
QString AppLocalizationsEn::chatFile() const {
    return QStringLiteral("File");
}
QString AppLocalizationsEn::chatArticle() const {
    return QStringLiteral("Article");
}
QString AppLocalizationsEn::chatVoice() const {
    return QStringLiteral("Voice");
}
QString AppLocalizationsEn::chatNoMessage() const {
    return QStringLiteral("There is no message yet");
}
QString AppLocalizationsEn::chatReadArticle() const {
    return QStringLiteral("read Article");
}
QString AppLocalizationsEn::chatDelete() const {
    return QStringLiteral("Delete");
}
QString AppLocalizationsEn::chatEdit() const {
    return QStringLiteral("Edite");
}
QString AppLocalizationsEn::chatReply() const {
    return QStringLiteral("Reply");
}
QString AppLocalizationsEn::chatCopy() const {
    return QStringLiteral("Copy");
}
// Holds neither a name nor a marker; a name has to be joined on after it with a space. A language
// that puts the name first could not be served by this form.
QString AppLocalizationsEn::chatReplyTo() const {
    return QStringLiteral("Reply to");
}
QString AppLocalizationsEn::chatEditOn() const {
    return QStringLiteral("Edite On");
}
// The colon is the last character and no space follows, so text put on the same line must bring
// its own space.
QString AppLocalizationsEn::chatProcessingResult() const {
    return QStringLiteral("Processing result:");
}
// Teaches the user that a dot opens the quick replies. The key is named in words only, so if the
// trigger changes, this sentence has to change with it.
QString AppLocalizationsEn::chatInputPlaceholder() const {
    return QStringLiteral("Dot to access quick reply");
}
QString AppLocalizationsEn::chatUploading() const {
    return QStringLiteral("Uploading");
}
QString AppLocalizationsEn::chatRecording() const {
    return QStringLiteral("Recording");
}
QString AppLocalizationsEn::chatNoRecents() const {
    return QStringLiteral("No Recents");
}
QString AppLocalizationsEn::chatArticles() const {
    return QStringLiteral("articles");
}
QString AppLocalizationsEn::chatErrorTitle() const {
    return QStringLiteral("Error");
}
// The limit of 4 MB is part of the words and cannot be filled in. Where the allowed size depends
// on the account, walUploadValue with its %1 is the form that can follow it; this text would go on
// saying 4.
QString AppLocalizationsEn::chatUploadTooLarge() const {
    return QStringLiteral("It is not possible to send a file with this size (maximum 4 MB).");
}
QString AppLocalizationsEn::chatOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::chatCloseConversation() const {
    return QStringLiteral("Close conversation");
}
QString AppLocalizationsEn::chatCloseAllTeams() const {
    return QStringLiteral("Close on all teams");
}
QString AppLocalizationsEn::chatMove() const {
    return QStringLiteral("Move conversation");
}
// "24H" is fixed text: it tells the operator that the bot stays silent for a day and not for good,
// so it is right only while the pause really lasts that long.
QString AppLocalizationsEn::chatCancelBot() const {
    return QStringLiteral("Cancel reply from bot (24H)");
}
QString AppLocalizationsEn::chatBlock() const {
    return QStringLiteral("Block user");
}
// Takes the kind of file as a word in front: .arg("PDF") gives "PDF File". An empty kind would
// leave " File" with a leading space, so a file of unknown kind is better served by chatFile.
QString AppLocalizationsEn::chatFileKind() const {
    return QStringLiteral("%1 File");
}
QString AppLocalizationsEn::chatNotSent() const {
    return QStringLiteral("Not sent");
}
QString AppLocalizationsEn::chatSendAgain() const {
    return QStringLiteral("Send again");
}
// The file name goes between curly quotes, which mark where it begins and ends even when it holds
// spaces. Inserted text is not scanned again within the same arg() call, so a name such as
// "a%1.txt" comes out unchanged, provided no further arg() follows.
QString AppLocalizationsEn::chatFileNotSent() const {
    return QStringLiteral("The file “%1” was not sent");
}
QString AppLocalizationsEn::chatVoiceNotSent() const {
    return QStringLiteral("The voice message was not sent");
}
// Says the message stays as it was, so an edit already drawn on screen has to be taken back when
// this is shown. chatDeleteNotStored reports the same kind of failure for a deletion.
QString AppLocalizationsEn::chatEditNotStored() const {
    return QStringLiteral("The edit was not stored; the message stays as it was");
}
QString AppLocalizationsEn::chatDeleteNotStored() const {
    return QStringLiteral("The message was not deleted");
}
QString AppLocalizationsEn::chatDismiss() const {
    return QStringLiteral("Dismiss");
}
// chatNoMicrophone, chatNoEncoder and chatMicrophoneError keep three causes apart because the
// remedy differs: plug in a device, nothing to be done on this machine, or check the access
// rights. Merging them would lose that advice.
QString AppLocalizationsEn::chatNoMicrophone() const {
    return QStringLiteral("No microphone found: voice messages cannot be recorded");
}
QString AppLocalizationsEn::chatNoEncoder() const {
    return QStringLiteral("This machine has no audio encoder: voice messages cannot be recorded");
}
// Unlike the two texts before it, this one speaks of a recording that failed and not of one that
// cannot be started for want of a device or encoder, and it sends the user to the access settings.
QString AppLocalizationsEn::chatMicrophoneError() const {
    return QStringLiteral("Recording failed: check access to the microphone");
}
QString AppLocalizationsEn::chatNoArticleFound() const {
    return QStringLiteral("No article matches this title");
}
QString AppLocalizationsEn::chatDownload() const {
    return QStringLiteral("Download");
}
QString AppLocalizationsEn::chatClose() const {
    return QStringLiteral("Close");
}
QString AppLocalizationsEn::chatBack() const {
    return QStringLiteral("Back");
}
QString AppLocalizationsEn::chatMenu() const {
    return QStringLiteral("Conversation options");
}
QString AppLocalizationsEn::chatSend() const {
    return QStringLiteral("Send");
}
QString AppLocalizationsEn::chatAttach() const {
    return QStringLiteral("Attach a file");
}
QString AppLocalizationsEn::chatRecordVoice() const {
    return QStringLiteral("Record a voice message");
}
// The wording promises two effects from one press: the recording ends and is sent.
// chatDiscardRecording is the way to end it without sending, so the two actions must stay
// distinct.
QString AppLocalizationsEn::chatStopRecording() const {
    return QStringLiteral("Stop and send");
}
QString AppLocalizationsEn::chatDiscardRecording() const {
    return QStringLiteral("Discard the recording");
}
QString AppLocalizationsEn::chatEmoji() const {
    return QStringLiteral("Emoji");
}
// Says the reply is put into the field, not sent; the operator can still change it before sending.
QString AppLocalizationsEn::chatFillReply() const {
    return QStringLiteral("Put into the field");
}
QString AppLocalizationsEn::chatDropToSend() const {
    return QStringLiteral("Drop to send");
}
// Lower case and without a name or an ellipsis, so it reads as a status beside something else.
// chatColleagueTyping is the full sentence with a %1 for the name.
QString AppLocalizationsEn::chatTypingNow() const {
    return QStringLiteral("typing");
}
QString AppLocalizationsEn::chatChooseFile() const {
    return QStringLiteral("Choose a file");
}

QString AppLocalizationsEn::navBack() const {
    return QStringLiteral("Back");
}
QString AppLocalizationsEn::tryAgain() const {
    return QStringLiteral("Try again");
}
QString AppLocalizationsEn::infoName() const {
    return QStringLiteral("Name");
}
QString AppLocalizationsEn::infoPhone() const {
    return QStringLiteral("Phone");
}
QString AppLocalizationsEn::infoMail() const {
    return QStringLiteral("Mail");
}
QString AppLocalizationsEn::infoSaveData() const {
    return QStringLiteral("Save Data");
}
// Asks the user to try again, so the typed name, phone and mail should still be in their fields
// when it appears; otherwise there would be nothing left to save a second time.
QString AppLocalizationsEn::infoSaveFailed() const {
    return QStringLiteral("The data was not saved; try again");
}
QString AppLocalizationsEn::infoIp() const {
    return QStringLiteral("IP");
}
QString AppLocalizationsEn::infoBrowser() const {
    return QStringLiteral("Browser");
}
QString AppLocalizationsEn::infoOs() const {
    return QStringLiteral("OS");
}
QString AppLocalizationsEn::infoViewStatistics() const {
    return QStringLiteral("View Statistics");
}
QString AppLocalizationsEn::infoStatisticsFailed() const {
    return QStringLiteral("The statistics could not be loaded");
}
QString AppLocalizationsEn::infoVisits() const {
    return QStringLiteral("Visists");
}
QString AppLocalizationsEn::infoActiveOn() const {
    return QStringLiteral("Active On");
}
QString AppLocalizationsEn::infoDetails() const {
    return QStringLiteral("(Info)");
}
QString AppLocalizationsEn::infoLocation() const {
    return QStringLiteral("Location");
}
QString AppLocalizationsEn::infoSatisfaction() const {
    return QStringLiteral("User Satisfaction");
}
QString AppLocalizationsEn::infoNewTag() const {
    return QStringLiteral("New Tag");
}
// The tag is filled in between the quotes: .arg("vip") gives Remove the tag “vip”. Naming the tag
// tells several otherwise equal remove buttons apart, for instance when the text is read aloud.
QString AppLocalizationsEn::infoRemoveTag() const {
    return QStringLiteral("Remove the tag “%1”");
}
// Speaks in the present: the previous list "is back". The old tags therefore have to be restored
// before or together with this notice, which means keeping a copy of them until the store
// succeeds.
QString AppLocalizationsEn::infoTagNotStored() const {
    return QStringLiteral("The tags were not stored; the previous list is back");
}
// The \n splits the notice into a statement and a hint. The hint places the add button at the
// bottom of the page, so moving that button makes the text wrong; hcEmpty repeats the same words
// and the same dependence.
QString AppLocalizationsEn::infoEmptyList() const {
    return QStringLiteral("The list is empty!\nClick the button at the bottom of the page to add");
}
QString AppLocalizationsEn::infoClose() const {
    return QStringLiteral("Close");
}
QString AppLocalizationsEn::quickReplyTitle() const {
    return QStringLiteral("Quick Reply");
}
// The escaped quotes name the button as "Add", while quickReplyAdd shows "+ Add". Renaming that
// button means changing this sentence too, and the same is true of asEmpty with asAdd and
// hooksEmpty with hooksAdd.
QString AppLocalizationsEn::quickReplyEmpty() const {
    return QStringLiteral("The list is empty. Click the \"Add\" button to add a new item");
}
QString AppLocalizationsEn::quickReplyEdit() const {
    return QStringLiteral("Edit");
}
QString AppLocalizationsEn::quickReplyAdd() const {
    return QStringLiteral("+ Add");
}
QString AppLocalizationsEn::quickReplyFieldTitle() const {
    return QStringLiteral("Title");
}
QString AppLocalizationsEn::quickReplyContent() const {
    return QStringLiteral("Enter the text of the quick reply");
}
QString AppLocalizationsEn::quickReplyOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::quickReplyCancel() const {
    return QStringLiteral("Cancel");
}
QString AppLocalizationsEn::quickReplyDelete() const {
    return QStringLiteral("Delete");
}
QString AppLocalizationsEn::quickReplyLoadFailed() const {
    return QStringLiteral("The quick replies could not be loaded");
}
QString AppLocalizationsEn::quickReplyStoreFailed() const {
    return QStringLiteral("The change was not stored; try again");
}
QString AppLocalizationsEn::ratingTitle() const {
    return QStringLiteral("Rating");
}
// A starting text and not a label: it is worded for the visitor, who is asked to rate the
// operator. Changing it here changes what is offered as the default, not a text that was already
// written and stored elsewhere.
QString AppLocalizationsEn::ratingDefaultMessage() const {
    return QStringLiteral("In order to increase the level of support quality, please rate your level of "
                          "satisfaction with the response of this operator");
}
// States when the rating appears: at the closing of a conversation. Showing it at some other
// moment would make the switch promise something else than it does.
QString AppLocalizationsEn::ratingShowSwitch() const {
    return QStringLiteral("Show rating when conversation closed");
}
QString AppLocalizationsEn::ratingOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::ratingLoadFailed() const {
    return QStringLiteral("The rating settings could not be loaded");
}
QString AppLocalizationsEn::ratingStoreFailed() const {
    return QStringLiteral("The settings were not stored; try again");
}

QString AppLocalizationsEn::wiSettingsTitle() const {
    return QStringLiteral("Widget Settings");
}
// The last words, "click for training", make the notice itself the control. With
// wiSettingsTrainRunning and wiSettingsTrainFailed it covers three stages: changes wait, training
// runs, training was refused and may be clicked again.
QString AppLocalizationsEn::wiSettingsTrainWaiting() const {
    return QStringLiteral("To record the latest changes in the articles and answers section for AI, register "
                          "the data again for training (click for training)");
}
// Asks the user to stay on the page. It invites no click, unlike the waiting and failed texts, so
// a second start is not suggested while the first is under way.
QString AppLocalizationsEn::wiSettingsTrainRunning() const {
    return QStringLiteral("Training... Please do not leave the page");
}
QString AppLocalizationsEn::wiSettingsTrainFailed() const {
    return QStringLiteral("The training was not registered; click to try again");
}
QString AppLocalizationsEn::wiSettingsEditWidget() const {
    return QStringLiteral("Edit Widget");
}
QString AppLocalizationsEn::wiSettingsOperators() const {
    return QStringLiteral("Operators");
}
QString AppLocalizationsEn::wiSettingsMore() const {
    return QStringLiteral("More");
}
QString AppLocalizationsEn::wiSettingsSupportData() const {
    return QStringLiteral("Support data");
}
QString AppLocalizationsEn::wiSettingsOptions() const {
    return QStringLiteral("Options");
}
QString AppLocalizationsEn::wiSettingsScenarios() const {
    return QStringLiteral("Scenarios");
}
QString AppLocalizationsEn::wiSettingsAdvanced() const {
    return QStringLiteral("advanced");
}
QString AppLocalizationsEn::wiSettingsDepartments() const {
    return QStringLiteral("Departments");
}
QString AppLocalizationsEn::wiSettingsWidgetStatistics() const {
    return QStringLiteral("Widget statistics");
}
QString AppLocalizationsEn::wiSettingsMyStatistics() const {
    return QStringLiteral("My statistics");
}
QString AppLocalizationsEn::wiSettingsQuickReply() const {
    return QStringLiteral("Quick Reply");
}
QString AppLocalizationsEn::wiSettingsAiCharge() const {
    return QStringLiteral("AI panel charge");
}
QString AppLocalizationsEn::wiSettingsAiConfig() const {
    return QStringLiteral("AI configuration");
}
QString AppLocalizationsEn::wiSettingsBotAnswers() const {
    return QStringLiteral("Bot Answers");
}
QString AppLocalizationsEn::wiSettingsHelpCenter() const {
    return QStringLiteral("Help Center");
}
QString AppLocalizationsEn::wiSettingsHooks() const {
    return QStringLiteral("Hooks");
}
QString AppLocalizationsEn::wiSettingsMenuMessage() const {
    return QStringLiteral("Menu message");
}
QString AppLocalizationsEn::wiSettingsAssign() const {
    return QStringLiteral("Assign to operator");
}
QString AppLocalizationsEn::wiSettingsGroupMessage() const {
    return QStringLiteral("send group message");
}
QString AppLocalizationsEn::wiSettingsMail() const {
    return QStringLiteral("Mail sending");
}
QString AppLocalizationsEn::wiSettingsRating() const {
    return QStringLiteral("Rating");
}
QString AppLocalizationsEn::wiSettingsBeforeStart() const {
    return QStringLiteral("Before Start Messaging");
}
QString AppLocalizationsEn::wiSettingsOffline() const {
    return QStringLiteral("OfflineMode");
}
QString AppLocalizationsEn::wiSettingsEndOfConversation() const {
    return QStringLiteral("End Of Conversation");
}
QString AppLocalizationsEn::wiSettingsWorkingHour() const {
    return QStringLiteral("Working Hour");
}
QString AppLocalizationsEn::wiSettingsInstall() const {
    return QStringLiteral("Install");
}
QString AppLocalizationsEn::wiSettingsApi() const {
    return QStringLiteral("Connect To API");
}
QString AppLocalizationsEn::wiSettingsDelete() const {
    return QStringLiteral("Delete Widget");
}
QString AppLocalizationsEn::wiSettingsDeniedTitle() const {
    return QStringLiteral("Access Denied!");
}
// Gives the reason for the refusal as the reader's own role: operators may not use the section.
// For a denial with another cause the sentence would be misleading.
QString AppLocalizationsEn::wiSettingsDeniedText() const {
    return QStringLiteral("As operator you can not use this section!");
}
QString AppLocalizationsEn::wiSettingsOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::wiSettingsNo() const {
    return QStringLiteral("No");
}
QString AppLocalizationsEn::wiSettingsYesDelete() const {
    return QStringLiteral("Yes, Delete!");
}
QString AppLocalizationsEn::wiSettingsWarning() const {
    return QStringLiteral("Warning!");
}
// The first of two questions. wiSettingsDeleteAlert follows with "Do you still want to delete?",
// which makes sense only to somebody who has already said yes here, so the order of the two must
// not be turned round.
QString AppLocalizationsEn::wiSettingsDeleteAsk() const {
    return QStringLiteral("Do you want to delete this widget?");
}
QString AppLocalizationsEn::wiSettingsAlert() const {
    return QStringLiteral("Alert!");
}
// The second question adds what the first leaves out: messages and statistics go as well, and for
// good. If deletion ever leaves some of that data in place or can be undone, this warning has to
// be rewritten.
QString AppLocalizationsEn::wiSettingsDeleteAlert() const {
    return QStringLiteral("All messages and statistics related to this widget will be deleted and cannot be "
                          "returned in any way. Do you still want to delete?");
}
QString AppLocalizationsEn::wiSettingsLoadFailed() const {
    return QStringLiteral("The widget could not be loaded");
}
QString AppLocalizationsEn::wiSettingsNotYet() const {
    return QStringLiteral("This section is not in this version yet");
}

QString AppLocalizationsEn::installTitle() const {
    return QStringLiteral("Install");
}
QString AppLocalizationsEn::installHtmlCode() const {
    return QStringLiteral("HTML Code");
}
// "The following code" ties this hint to its place: the code has to come after it. The same goes
// for installSpecialPageHint, which speaks of "the link below".
QString AppLocalizationsEn::installHtmlHint() const {
    return QStringLiteral("You can put the following code in your site template");
}
QString AppLocalizationsEn::installCopy() const {
    return QStringLiteral("Copy");
}
QString AppLocalizationsEn::installExtensions() const {
    return QStringLiteral("Extensions");
}
QString AppLocalizationsEn::installExtensionsHint() const {
    return QStringLiteral("You can install widget by extension");
}
QString AppLocalizationsEn::installSpecialPage() const {
    return QStringLiteral("Widget special page address");
}
QString AppLocalizationsEn::installSpecialPageHint() const {
    return QStringLiteral("The link below is the direct address of the chat page with the operator");
}
QString AppLocalizationsEn::installOpenPage() const {
    return QStringLiteral("Open page");
}
QString AppLocalizationsEn::installOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::installDownloadPlugin() const {
    return QStringLiteral("Download Plugin");
}
QString AppLocalizationsEn::installClose() const {
    return QStringLiteral("Close");
}
// <FILE> and <CODE> are markers, not markup, and arg() does not touch them. Cutting at both gives
// three parts: the upload steps, the settings steps from "Now specifically", and the closing from
// "congratulations!". Each marker must stay in the text once, spelled the same and in this order.
// The line breaks before them belong to the part in front; none follow, so the part after begins
// directly with its first word.
QString AppLocalizationsEn::installWordpressSteps() const {
    return QStringLiteral(
        "Follow the steps below to install Nuvaro on your WordPress site:\n\nIn the first step, enter the "
        "WordPress panel and click on Plugin in the side panel and click on Add New in the "
        "sub-categories.\nThen click on Upload Plugin in the upper part and upload the following file in it "
        "and then click on Install Now and click on Activate Plugin on the new page.\n<FILE>Now specifically "
        "click on Settings from the side menu and click on Nuvaro Live Chat from the sub-branches.\nOn the "
        "page that opens, enter the following code in the Your Nuvaro ID field. (preferably copy and paste "
        "so that there is no problem) and then click on Save Changes.\n\n<CODE>congratulations! Nuvaro was "
        "just installed on your website... now you can easily customize this widget from the Nuvaro panel "
        "and use it to increase your sales.");
}

QString AppLocalizationsEn::wiDeleteTitle() const {
    return QStringLiteral("Delete Widget");
}
// Asks the user to wait on the page until the deletion is complete, so it has to be replaced by an
// outcome, whether wiDeleteFailed or leaving the page; left standing it would keep the user
// waiting.
QString AppLocalizationsEn::wiDeleteInProgress() const {
    return QStringLiteral("Deleting widget, please do not leave the page until the process is complete");
}
// Names a missing confirmation as the reason the widget counts as not deleted. Anything short of a
// clear yes from the service belongs here, instead of being taken for success.
QString AppLocalizationsEn::wiDeleteFailed() const {
    return QStringLiteral("The widget was not deleted: the service did not confirm it");
}

QString AppLocalizationsEn::wiInfoTitle() const {
    return QStringLiteral("Widget Detail");
}
QString AppLocalizationsEn::wiInfoNewSubtitle() const {
    return QStringLiteral("New widget");
}
QString AppLocalizationsEn::wiInfoName() const {
    return QStringLiteral("Widget Name");
}
QString AppLocalizationsEn::wiInfoNameHint() const {
    return QStringLiteral("For example : Lumo");
}
QString AppLocalizationsEn::wiInfoSinglePage() const {
    return QStringLiteral("Single page mode");
}
// depLandingNote sends users to this setting by calling it "landing mode". If the label is
// renamed, that note should follow, or the user will look for words that are not on the screen.
QString AppLocalizationsEn::wiInfoLandingPage() const {
    return QStringLiteral("Landing page mode");
}
QString AppLocalizationsEn::wiInfoShowLogo() const {
    return QStringLiteral("Display logo on the landing page");
}
QString AppLocalizationsEn::wiInfoUploadLogo() const {
    return QStringLiteral("Upload your logo");
}
QString AppLocalizationsEn::wiInfoShowOperators() const {
    return QStringLiteral("Displaying operators' profiles on the landing page");
}
QString AppLocalizationsEn::wiInfoColorTheme() const {
    return QStringLiteral("Color Theme");
}
QString AppLocalizationsEn::wiInfoPickColor() const {
    return QStringLiteral("Pick a color");
}
QString AppLocalizationsEn::wiInfoLanguage() const {
    return QStringLiteral("Widget language");
}
QString AppLocalizationsEn::wiInfoVoice() const {
    return QStringLiteral("Ability to send voice");
}
QString AppLocalizationsEn::wiInfoFile() const {
    return QStringLiteral("Ability to send File");
}
QString AppLocalizationsEn::wiInfoHeadTitle() const {
    return QStringLiteral("Title");
}
QString AppLocalizationsEn::wiInfoDescription() const {
    return QStringLiteral("Description");
}
QString AppLocalizationsEn::wiInfoPosition() const {
    return QStringLiteral("Widget position");
}
QString AppLocalizationsEn::wiInfoRight() const {
    return QStringLiteral("Right");
}
QString AppLocalizationsEn::wiInfoLeft() const {
    return QStringLiteral("Left");
}
QString AppLocalizationsEn::wiInfoBottomMargin() const {
    return QStringLiteral("Widget bottom margin");
}
// POSITION is an upper-case word inside the text and not a % marker, so arg() leaves it alone.
// Replacing it needs the exact spelling and case: with the text of wiInfoRight the result is
// "Widget Right margin".
QString AppLocalizationsEn::wiInfoSideMargin() const {
    return QStringLiteral("Widget POSITION margin");
}
QString AppLocalizationsEn::wiInfoPattern() const {
    return QStringLiteral("Background pattern");
}
QString AppLocalizationsEn::wiInfoArticles() const {
    return QStringLiteral("Home page articles");
}
QString AppLocalizationsEn::wiInfoDeleteArticle() const {
    return QStringLiteral("Delete");
}
QString AppLocalizationsEn::wiInfoAddArticle() const {
    return QStringLiteral("+ Add article");
}
QString AppLocalizationsEn::wiInfoArticlesFailed() const {
    return QStringLiteral("The help center articles could not be read.");
}
QString AppLocalizationsEn::wiInfoOk() const {
    return QStringLiteral("OK");
}
// Loading, storing and creating have separate texts. Only the latter two ask for another try,
// since there the user has an action to repeat; this one just states what could not be read.
QString AppLocalizationsEn::wiInfoLoadFailed() const {
    return QStringLiteral("The widget's details could not be read.");
}
QString AppLocalizationsEn::wiInfoStoreFailed() const {
    return QStringLiteral("The changes were not saved. Try again.");
}
QString AppLocalizationsEn::wiInfoCreateFailed() const {
    return QStringLiteral("The widget was not created. Try again.");
}
// The picture and the logo have their own failure texts beside wiInfoStoreFailed, so a widget
// whose other details were saved can still report exactly which image was not.
QString AppLocalizationsEn::wiInfoPictureFailed() const {
    return QStringLiteral("The widget picture was not saved.");
}
QString AppLocalizationsEn::wiInfoLogoFailed() const {
    return QStringLiteral("The logo was not saved.");
}
QString AppLocalizationsEn::wiInfoSaved() const {
    return QStringLiteral("Saved");
}
// Concerns the contents of the file and not its name: a file called "a.png" that cannot be decoded
// as a picture belongs here as well. opiPictureUnreadable says the same for an operator's picture.
QString AppLocalizationsEn::wiInfoImageUnreadable() const {
    return QStringLiteral("This file is not a readable picture.");
}
QString AppLocalizationsEn::wiInfoChoosePicture() const {
    return QStringLiteral("Choose the widget picture");
}
QString AppLocalizationsEn::wiInfoRemovePicture() const {
    return QStringLiteral("Remove the widget picture");
}
QString AppLocalizationsEn::wiInfoChooseLogo() const {
    return QStringLiteral("Choose a logo");
}
// Only a name, without patterns. A Qt file dialog expects them in brackets after it, as in
// "Pictures (*.png)", so they have to be added outside; opiImageFilter already contains its own.
QString AppLocalizationsEn::wiInfoImageFiles() const {
    return QStringLiteral("Pictures");
}
QString AppLocalizationsEn::wiInfoCancel() const {
    return QStringLiteral("Cancel");
}
QString AppLocalizationsEn::wiInfoColorOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::wiInfoHexField() const {
    return QStringLiteral("Colour code");
}
QString AppLocalizationsEn::wiInfoHue() const {
    return QStringLiteral("Hue");
}
QString AppLocalizationsEn::wiInfoColorArea() const {
    return QStringLiteral("Saturation and brightness");
}
// The wording speaks of suggestions, so it also suits a fixed row of colours and does not claim
// that the user picked them before.
QString AppLocalizationsEn::wiInfoRecentColors() const {
    return QStringLiteral("Suggested colours");
}

QString AppLocalizationsEn::wiOpTitle() const {
    return QStringLiteral("Operators");
}
QString AppLocalizationsEn::wiOpAdd() const {
    return QStringLiteral("+ Add Operator");
}
QString AppLocalizationsEn::wiOpDeleteTitle() const {
    return QStringLiteral("Alert!");
}
QString AppLocalizationsEn::wiOpDeleteAsk() const {
    return QStringLiteral("Do you want to delete this operator access?");
}
QString AppLocalizationsEn::wiOpNo() const {
    return QStringLiteral("No");
}
QString AppLocalizationsEn::wiOpYesDelete() const {
    return QStringLiteral("Yes, Delete!");
}
QString AppLocalizationsEn::wiOpStatistics() const {
    return QStringLiteral("Operator statistics");
}
QString AppLocalizationsEn::wiOpRemove() const {
    return QStringLiteral("Remove access");
}
QString AppLocalizationsEn::wiOpCreator() const {
    return QStringLiteral("Creator");
}
QString AppLocalizationsEn::wiOpLoadFailed() const {
    return QStringLiteral("The operators could not be read.");
}
// Says the list shows what the service holds, so the list must be in that state when this appears:
// an operator taken off the screen too early has to be put back first.
QString AppLocalizationsEn::wiOpRemoveFailed() const {
    return QStringLiteral("The operator's access was not removed; the list shows what the service holds.");
}
QString AppLocalizationsEn::addOpTitle() const {
    return QStringLiteral("Add Operator");
}
QString AppLocalizationsEn::addOpMail() const {
    return QStringLiteral("Mail");
}
QString AppLocalizationsEn::addOpOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::addOpPassword() const {
    return QStringLiteral("Password");
}
QString AppLocalizationsEn::addOpRepeat() const {
    return QStringLiteral("Repeat pass");
}
QString AppLocalizationsEn::addOpErrorTitle() const {
    return QStringLiteral("Error");
}
// Explains why a password is asked for only now: the mail was checked and has no account yet. For
// a mail that already has one, addOpPassword and addOpRepeat have no part to play.
QString AppLocalizationsEn::addOpNewAccount() const {
    return QStringLiteral("This mail has no account yet: choose a password for the new operator.");
}
// This is the failure of the check, before it is known whether the mail has an account;
// addOpCreateFailed is the failure of the adding itself. Keeping them apart tells the user which
// step to repeat.
QString AppLocalizationsEn::addOpCheckFailed() const {
    return QStringLiteral("The mail could not be checked. Try again.");
}
QString AppLocalizationsEn::addOpCreateFailed() const {
    return QStringLiteral("The operator was not added. Try again.");
}
QString AppLocalizationsEn::depTitle() const {
    return QStringLiteral("Departments");
}
// The bracketed "click to set" makes the note itself the way to the setting, so it has to react to
// a click. It belongs only where the widget is not yet in landing mode.
QString AppLocalizationsEn::depLandingNote() const {
    return QStringLiteral(
        "To use the departmentalization feature, you need to set your widget in landing mode (click to set)");
}
QString AppLocalizationsEn::depSelectOperators() const {
    return QStringLiteral("Select Operators");
}
QString AppLocalizationsEn::depEditTitle() const {
    return QStringLiteral("Edit title and content");
}
QString AppLocalizationsEn::depDelete() const {
    return QStringLiteral("Delete");
}
QString AppLocalizationsEn::depNew() const {
    return QStringLiteral("+ New Departement");
}
QString AppLocalizationsEn::depDeleteTitle() const {
    return QStringLiteral("Alert!");
}
QString AppLocalizationsEn::depDeleteAsk() const {
    return QStringLiteral("Do you want to delete this item?");
}
QString AppLocalizationsEn::depNo() const {
    return QStringLiteral("No");
}
QString AppLocalizationsEn::depYesDelete() const {
    return QStringLiteral("Yes, Delete!");
}
QString AppLocalizationsEn::depSelectAll() const {
    return QStringLiteral("Select All");
}
QString AppLocalizationsEn::depOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::depChangeEmoji() const {
    return QStringLiteral("Change Emoji");
}
QString AppLocalizationsEn::depFieldTitle() const {
    return QStringLiteral("Title");
}
QString AppLocalizationsEn::depFieldDescription() const {
    return QStringLiteral("Description");
}
QString AppLocalizationsEn::depClose() const {
    return QStringLiteral("Close");
}
QString AppLocalizationsEn::depMoveUp() const {
    return QStringLiteral("Move up");
}
QString AppLocalizationsEn::depMoveDown() const {
    return QStringLiteral("Move down");
}
QString AppLocalizationsEn::depEmpty() const {
    return QStringLiteral("No departments yet.");
}
// Two kinds of store failure run through these texts. Here, and in the assign, hook and bot answer
// texts, the list has gone back to the stored state; formStoreFailed, menuStoreFailed and
// botCfgStoreFailed say the edits are still there. Pick the one that matches what the screen does,
// or users will look for changes that are gone, or type them twice.
QString AppLocalizationsEn::depStoreFailed() const {
    return QStringLiteral("The departments were not saved; the list shows what is stored.");
}
// Speaks of the widget's operators and not of its departments, because a department is made by
// selecting among them: without that list there is nothing to choose from.
QString AppLocalizationsEn::depLoadFailed() const {
    return QStringLiteral("The widget's operators could not be read.");
}
QString AppLocalizationsEn::whTitle() const {
    return QStringLiteral("Working Hour");
}
QString AppLocalizationsEn::whSet() const {
    return QStringLiteral("Set working hours");
}
// The seven day texts run from Saturday to Friday, the same order as the initials in
// statsWeekdayInitials. Code that pairs days by position has to count Saturday as the first; a
// Monday-first index would be off by two.
QString AppLocalizationsEn::whSaturday() const {
    return QStringLiteral("Saturday");
}
QString AppLocalizationsEn::whSunday() const {
    return QStringLiteral("Sunday");
}
QString AppLocalizationsEn::whMonday() const {
    return QStringLiteral("Monday");
}
QString AppLocalizationsEn::whTuesday() const {
    return QStringLiteral("Tuesday");
}
QString AppLocalizationsEn::whWednesday() const {
    return QStringLiteral("Wednesday");
}
QString AppLocalizationsEn::whThursday() const {
    return QStringLiteral("Thursday");
}
QString AppLocalizationsEn::whFriday() const {
    return QStringLiteral("Friday");
}
QString AppLocalizationsEn::whFrom() const {
    return QStringLiteral("From");
}
QString AppLocalizationsEn::whTo() const {
    return QStringLiteral("To");
}
QString AppLocalizationsEn::whOk() const {
    return QStringLiteral("OK");
}
// Asks for another try, so the hours just entered have to remain on screen. It says nothing of a
// list that went back to the stored state, unlike depStoreFailed.
QString AppLocalizationsEn::whStoreFailed() const {
    return QStringLiteral("The working hours were not saved. Try again.");
}
// %1 is the answer the operator typed, quoted in full so that it can be copied and sent by other
// means, since its conversation has left the inbox. Shortening it would lose the words. It comes
// last, after "It read:", so a long answer does not break up the explanation.
QString AppLocalizationsEn::notificationAnswerNotSent() const {
    return QStringLiteral("The answer from the notification was not sent: its conversation is no longer in the inbox. It read: %1");
}
// "These hours" are those of the day the action belongs to, and they go to every day. Hours
// already set for other days are therefore overwritten, not merged.
QString AppLocalizationsEn::whCopyToEveryDay() const {
    return QStringLiteral("Copy these hours to every day");
}
QString AppLocalizationsEn::asTitle() const {
    return QStringLiteral("Assign to operator");
}
QString AppLocalizationsEn::asContains() const {
    return QStringLiteral("If the page address contains");
}
QString AppLocalizationsEn::asEquals() const {
    return QStringLiteral("If the page address was equal to");
}
QString AppLocalizationsEn::asEmpty() const {
    return QStringLiteral("The list is empty. Click the \"Add\" button to add a new item");
}
QString AppLocalizationsEn::asAdd() const {
    return QStringLiteral("+ Add");
}
// The choice that sets no limit to the operators. menuAllOperators has the same words for the
// menu, as a separate literal.
QString AppLocalizationsEn::asAllOperators() const {
    return QStringLiteral("All Operators");
}
QString AppLocalizationsEn::asMore() const {
    return QStringLiteral("More");
}
QString AppLocalizationsEn::asEdit() const {
    return QStringLiteral("Edit");
}
QString AppLocalizationsEn::asDelete() const {
    return QStringLiteral("Delete");
}
QString AppLocalizationsEn::asIf() const {
    return QStringLiteral("If");
}
QString AppLocalizationsEn::asChooseCondition() const {
    return QStringLiteral("Choose a condition");
}
QString AppLocalizationsEn::asEnterValue() const {
    return QStringLiteral("Enter value");
}
QString AppLocalizationsEn::asOperators() const {
    return QStringLiteral("Operators");
}
QString AppLocalizationsEn::asOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::asClose() const {
    return QStringLiteral("Close");
}
QString AppLocalizationsEn::asStoreFailed() const {
    return QStringLiteral("The rules were not saved; the list shows what is stored.");
}
// "The widget's rules" are the conditions that assign a visitor to operators. This is the reading
// side; asStoreFailed covers the writing and, unlike this one, can point to a list on the screen.
QString AppLocalizationsEn::asLoadFailed() const {
    return QStringLiteral("The widget's rules could not be read.");
}

QString AppLocalizationsEn::omTitle() const {
    return QStringLiteral("OfflineMode");
}
QString AppLocalizationsEn::bsTitle() const {
    return QStringLiteral("Before Start Messaging");
}
QString AppLocalizationsEn::formShowMessage() const {
    return QStringLiteral("Show Message");
}
QString AppLocalizationsEn::formMessageText() const {
    return QStringLiteral("Message Text");
}
QString AppLocalizationsEn::formGetData() const {
    return QStringLiteral("Get Data With Form");
}
QString AppLocalizationsEn::formEdit() const {
    return QStringLiteral("Edit");
}
QString AppLocalizationsEn::formNewField() const {
    return QStringLiteral("+ New Field");
}
QString AppLocalizationsEn::formOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::formNoFields() const {
    return QStringLiteral("The form has no fields yet.");
}
// Promises that the edits are still on the screen, so a failed save must not be followed by
// loading the stored form over them.
QString AppLocalizationsEn::formStoreFailed() const {
    return QStringLiteral("The changes were not saved; your edits are still here. Try again.");
}
// The choice for a field whose answer is not saved as a visitor's name, mail or phone. It is one
// of the values for fieldSaveAs, so "Nothing" means "save as nothing" and not an empty field.
QString AppLocalizationsEn::fieldKindNothing() const {
    return QStringLiteral("Nothing");
}
QString AppLocalizationsEn::fieldKindName() const {
    return QStringLiteral("Visitor Name");
}
QString AppLocalizationsEn::fieldKindMail() const {
    return QStringLiteral("Mail");
}
QString AppLocalizationsEn::fieldKindPhone() const {
    return QStringLiteral("Phone");
}
QString AppLocalizationsEn::fieldTitle() const {
    return QStringLiteral("Title");
}
// Marks a field the visitor has to fill in. It is independent of the choice under fieldSaveAs: a
// field saved as "Nothing" can still be mandatory.
QString AppLocalizationsEn::fieldMandatory() const {
    return QStringLiteral("Mandatory");
}
QString AppLocalizationsEn::fieldSaveAs() const {
    return QStringLiteral("Save as");
}
QString AppLocalizationsEn::fieldOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::fieldCancel() const {
    return QStringLiteral("Cancel");
}
QString AppLocalizationsEn::fieldDelete() const {
    return QStringLiteral("Delete field");
}
QString AppLocalizationsEn::mailScreenTitle() const {
    return QStringLiteral("Mail sending");
}
QString AppLocalizationsEn::mailSwitch() const {
    return QStringLiteral("Send Mail to offline user");
}
QString AppLocalizationsEn::mailTitleLabel() const {
    return QStringLiteral("Mail Title");
}
QString AppLocalizationsEn::mailContentHint() const {
    return QStringLiteral("Mail Content");
}
// NAME is the marker, found by an exact, case-sensitive replace and not by arg(): with "Lumo" the
// title becomes "New Message in Lumo". A translation has to keep the four capitals, or nothing is
// replaced and the text goes out as it stands.
QString AppLocalizationsEn::mailDefaultTitle() const {
    return QStringLiteral("New Message in NAME");
}
// Holds the same NAME marker as mailDefaultTitle, so both take the same replacement. It also
// speaks of "the button below", which is right only while the mail puts a button under this text.
QString AppLocalizationsEn::mailDefaultText() const {
    return QStringLiteral("You have new message in NAME, click the button below to view.");
}
QString AppLocalizationsEn::mailOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::mailStoreFailed() const {
    return QStringLiteral("The mail settings were not saved. Try again.");
}
QString AppLocalizationsEn::mailLoadFailed() const {
    return QStringLiteral("The mail settings could not be read.");
}

QString AppLocalizationsEn::hooksTitle() const {
    return QStringLiteral("Hooks");
}
QString AppLocalizationsEn::hooksEmpty() const {
    return QStringLiteral("The list is empty. Click the \"Add\" button to add a new item");
}
QString AppLocalizationsEn::hooksAdd() const {
    return QStringLiteral("+ Add");
}
QString AppLocalizationsEn::hooksNewHook() const {
    return QStringLiteral("New Hook");
}
QString AppLocalizationsEn::hooksMore() const {
    return QStringLiteral("More");
}
QString AppLocalizationsEn::hooksEdit() const {
    return QStringLiteral("Edit");
}
QString AppLocalizationsEn::hooksDelete() const {
    return QStringLiteral("Delete");
}
// States that the list is what the service holds, so the unsaved hook must be gone from the list
// by then; "Try again" here means entering the change once more.
QString AppLocalizationsEn::hooksStoreFailed() const {
    return QStringLiteral("The hooks were not saved; the list is what the service holds. Try again.");
}
// Promises that nothing can be changed until the hooks are read. Editing has to stay locked
// meanwhile, since saving an unread list could write an empty one over what the service holds.
// menuLoadFailed, dfLoadFailed and hcLoadFailed make the same promise.
QString AppLocalizationsEn::hooksLoadFailed() const {
    return QStringLiteral("The hooks could not be read. Nothing can be changed until they are.");
}
// Limits the showing to a single time. The text does not say for how long that is remembered, so
// it should not be read as a promise about a new visit.
QString AppLocalizationsEn::hookShowOnce() const {
    return QStringLiteral("Show only once");
}
QString AppLocalizationsEn::hookMessageText() const {
    return QStringLiteral("Message Text");
}
QString AppLocalizationsEn::hookConditions() const {
    return QStringLiteral("Conditions");
}
QString AppLocalizationsEn::hookDeleteCondition() const {
    return QStringLiteral("Delete");
}
QString AppLocalizationsEn::hookNewCondition() const {
    return QStringLiteral("+ New Condition");
}
QString AppLocalizationsEn::hookOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::conditionIf() const {
    return QStringLiteral("If");
}
QString AppLocalizationsEn::conditionChoose() const {
    return QStringLiteral("Choose a condition");
}
QString AppLocalizationsEn::conditionEnterValue() const {
    return QStringLiteral("Enter value");
}
QString AppLocalizationsEn::conditionOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::conditionClose() const {
    return QStringLiteral("Close");
}
// wiSettingsMenuMessage returns the same words for the entry that names this section. They are
// separate literals, so a new name needs both changed for entry and title to keep matching.
QString AppLocalizationsEn::menuTitle() const {
    return QStringLiteral("Menu message");
}
QString AppLocalizationsEn::menuNoGroup() const {
    return QStringLiteral("No group has been added yet");
}
QString AppLocalizationsEn::menuNoGroupHint() const {
    return QStringLiteral(
        "Create a group so that you can automate a complete question and answer process for your users");
}
QString AppLocalizationsEn::menuAddGroup() const {
    return QStringLiteral("Add New Group");
}
QString AppLocalizationsEn::menuMore() const {
    return QStringLiteral("More");
}
QString AppLocalizationsEn::menuSave() const {
    return QStringLiteral("Save");
}
// Ends without a marker or a space. The name of the target goes behind it with a space of its own,
// as in "Back To" followed by the group's name.
QString AppLocalizationsEn::menuBackTo() const {
    return QStringLiteral("Back To");
}
QString AppLocalizationsEn::menuGroupName() const {
    return QStringLiteral("Group Name");
}
QString AppLocalizationsEn::menuButtonTitle() const {
    return QStringLiteral("Button Title");
}
QString AppLocalizationsEn::menuQuestionText() const {
    return QStringLiteral("Question text");
}
// The two spaces at the end are part of the text and keep what follows away from the colon.
// Trimming this string, or an editor that tidies it, would make them stick together.
QString AppLocalizationsEn::menuCommand() const {
    return QStringLiteral("Command:  ");
}
QString AppLocalizationsEn::menuButtons() const {
    return QStringLiteral("Buttons");
}
QString AppLocalizationsEn::menuNewButton() const {
    return QStringLiteral("+ New Button");
}
QString AppLocalizationsEn::menuAllOperators() const {
    return QStringLiteral("All Operators");
}
QString AppLocalizationsEn::menuOperators() const {
    return QStringLiteral("Operators");
}
QString AppLocalizationsEn::menuLinkHint() const {
    return QStringLiteral("Your target link");
}
// A sample of the form an event name takes, lower case with an underscore, and not a sentence to
// translate. It stands beside menuLinkHint, which describes the other kind of target in words.
QString AppLocalizationsEn::menuEventHint() const {
    return QStringLiteral("my_event");
}
QString AppLocalizationsEn::menuLinkRefused() const {
    return QStringLiteral("Only http and https links are accepted.");
}
QString AppLocalizationsEn::menuConditions() const {
    return QStringLiteral("Conditions of display");
}
QString AppLocalizationsEn::menuNewCondition() const {
    return QStringLiteral("+ New Condition");
}
QString AppLocalizationsEn::menuDelete() const {
    return QStringLiteral("Delete");
}
QString AppLocalizationsEn::menuDeleteTitle() const {
    return QStringLiteral("Alert!");
}
QString AppLocalizationsEn::menuDeleteAsk() const {
    return QStringLiteral("Do you want to delete this item?");
}
QString AppLocalizationsEn::menuNo() const {
    return QStringLiteral("No");
}
QString AppLocalizationsEn::menuYesDelete() const {
    return QStringLiteral("Yes, Delete!");
}
// The name a new group starts with. It has the same words as the label menuGroupName but is
// content: changing it alters what new groups are called, while groups already made keep what they
// have.
QString AppLocalizationsEn::menuNewGroupTitle() const {
    return QStringLiteral("Group Name");
}
QString AppLocalizationsEn::menuNewGroupMessage() const {
    return QStringLiteral("Group Question");
}
QString AppLocalizationsEn::menuNewButtonTitle() const {
    return QStringLiteral("New Button");
}
QString AppLocalizationsEn::menuAddGroupShort() const {
    return QStringLiteral("New group");
}
// The changes stay on the screen, so a failed save must leave the menu being edited alone.
// menuDiscardAsk counts on that too: after a failure there are still unsaved changes to ask about.
QString AppLocalizationsEn::menuStoreFailed() const {
    return QStringLiteral("The menu was not saved; your changes are still here. Try again.");
}
QString AppLocalizationsEn::menuLoadFailed() const {
    return QStringLiteral("The menu could not be read. Nothing can be changed until it is.");
}
// %1 names the button, because a menu can hold many and the link at fault may not be in view. The
// text says the whole menu was not saved, so one bad link stops the save before anything is sent.
QString AppLocalizationsEn::menuLinkInvalid() const {
    return QStringLiteral(
        "The link of the button “%1” is not valid; the menu was not saved. Enter an http or https link.");
}
// Asked only when there is something to lose. Yes means leave and drop the changes, so the answer
// that stays should be the one that costs nothing if pressed by mistake.
QString AppLocalizationsEn::menuDiscardAsk() const {
    return QStringLiteral("The menu has changes that are not saved. Leave without saving?");
}

QString AppLocalizationsEn::dfTitle() const {
    return QStringLiteral("Dialog Flow");
}
QString AppLocalizationsEn::dfRoot() const {
    return QStringLiteral("Main section");
}
QString AppLocalizationsEn::dfMore() const {
    return QStringLiteral("More");
}
QString AppLocalizationsEn::dfEdit() const {
    return QStringLiteral("Edit");
}
QString AppLocalizationsEn::dfDelete() const {
    return QStringLiteral("Delete");
}
// Three pieces become one sentence flow, with a space closing each of the first two. The bracketed
// end tells the operator that visitors do not see these items directly, which is the difference
// from the articles of the help center.
QString AppLocalizationsEn::dfEmpty() const {
    return QStringLiteral("The question and answer text for the robot has not been registered. In this "
                          "section, you can add questions and answers, Make your robot more powerful. (These "
                          "items cannot be seen directly by users)");
}
// Says "at this position", so the new item has to land where the button stands and not at the end
// of the whole tree.
QString AppLocalizationsEn::dfAddNew() const {
    return QStringLiteral("+ Add new at this position");
}
QString AppLocalizationsEn::dfQuestionTitle() const {
    return QStringLiteral("Question title");
}
QString AppLocalizationsEn::dfAnswerHint() const {
    return QStringLiteral("Enter the text of the answer");
}
QString AppLocalizationsEn::dfOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::dfCancel() const {
    return QStringLiteral("Cancel");
}
QString AppLocalizationsEn::dfStoreFailed() const {
    return QStringLiteral("The bot answers were not saved; the list is what the service holds. Try again.");
}
QString AppLocalizationsEn::dfLoadFailed() const {
    return QStringLiteral("The bot answers could not be read. Nothing can be changed until they are.");
}
QString AppLocalizationsEn::hcTitle() const {
    return QStringLiteral("Help Center");
}
// Shown while an article is being picked for a message. In that state a press on an article means
// attaching it, and the banner is what tells the user so.
QString AppLocalizationsEn::hcAttachBanner() const {
    return QStringLiteral("Please select an article for attach");
}
QString AppLocalizationsEn::hcEmpty() const {
    return QStringLiteral("The list is empty!\nClick the button at the bottom of the page to add");
}
QString AppLocalizationsEn::hcAddCategory() const {
    return QStringLiteral("+ Add Category");
}
QString AppLocalizationsEn::hcQuestions() const {
    return QStringLiteral("Questions");
}
QString AppLocalizationsEn::hcEditCategory() const {
    return QStringLiteral("Edit title and content");
}
QString AppLocalizationsEn::hcDelete() const {
    return QStringLiteral("Delete");
}
QString AppLocalizationsEn::hcAlert() const {
    return QStringLiteral("Alert!");
}
QString AppLocalizationsEn::hcDeleteAsk() const {
    return QStringLiteral("Do you want to delete this item?");
}
QString AppLocalizationsEn::hcNo() const {
    return QStringLiteral("No");
}
QString AppLocalizationsEn::hcYesDelete() const {
    return QStringLiteral("Yes, Delete!");
}
QString AppLocalizationsEn::hcCatTitle() const {
    return QStringLiteral("Title");
}
QString AppLocalizationsEn::hcCatTitleHint() const {
    return QStringLiteral("For example: Accounting");
}
QString AppLocalizationsEn::hcCatDescription() const {
    return QStringLiteral("Description");
}
QString AppLocalizationsEn::hcCatDescriptionHint() const {
    return QStringLiteral("All questions about accounting are in this category");
}
QString AppLocalizationsEn::hcOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::hcClose() const {
    return QStringLiteral("Close");
}
QString AppLocalizationsEn::hcMore() const {
    return QStringLiteral("More");
}
QString AppLocalizationsEn::hcAddArticle() const {
    return QStringLiteral("+ Add article");
}
// Says that what the service holds "has been read again", so the reload has to be done before this
// is shown. After a failed save the screen then shows the stored help center and the unsaved edits
// are gone.
QString AppLocalizationsEn::hcStoreFailed() const {
    return QStringLiteral("The help center was not saved; what the service holds has been read again.");
}
QString AppLocalizationsEn::hcLoadFailed() const {
    return QStringLiteral("The help center could not be read. Nothing can be changed until it is.");
}
// A half success: the help center and the widget's featured articles are stored in two steps, and
// here the first worked and the second did not. Showing hcStoreFailed instead would make the user
// repeat a save that already went through.
QString AppLocalizationsEn::hcFeaturedNotStored() const {
    return QStringLiteral("The help center was saved, but the widget’s featured articles were not; they are "
                          "what the service holds.");
}
QString AppLocalizationsEn::artMakerTitle() const {
    return QStringLiteral("Add article");
}
QString AppLocalizationsEn::artEdit() const {
    return QStringLiteral("Edit");
}
QString AppLocalizationsEn::artDelete() const {
    return QStringLiteral("Delete");
}
QString AppLocalizationsEn::artSubmit() const {
    return QStringLiteral("Submit article");
}
QString AppLocalizationsEn::artDeleteArticle() const {
    return QStringLiteral("Delete article");
}
QString AppLocalizationsEn::artError() const {
    return QStringLiteral("Error");
}
QString AppLocalizationsEn::artEnterTitle() const {
    return QStringLiteral("Enter the title");
}
QString AppLocalizationsEn::artEnterParagraph() const {
    return QStringLiteral("Enter the paragraph");
}
QString AppLocalizationsEn::artOk() const {
    return QStringLiteral("OK");
}
// TITLE is swapped for the kind of element by an exact, case-sensitive replace: with artImage it
// gives "Please enter Image direct link", with artVideo "Please enter Video direct link". Since
// the word lands in mid-sentence, a translation has to keep the marker where the noun belongs.
QString AppLocalizationsEn::artLinkTemplate() const {
    return QStringLiteral("Please enter TITLE direct link");
}
QString AppLocalizationsEn::artImage() const {
    return QStringLiteral("Image");
}
QString AppLocalizationsEn::artVideo() const {
    return QStringLiteral("Video");
}
QString AppLocalizationsEn::artAparatHint() const {
    return QStringLiteral("Please Enter Aparat ifram Code");
}
QString AppLocalizationsEn::artLinkRefused() const {
    return QStringLiteral("Only http and https links are accepted.");
}
QString AppLocalizationsEn::artFrameRefused() const {
    return QStringLiteral("Only an iframe code with an https address is accepted.");
}
QString AppLocalizationsEn::artAddElement() const {
    return QStringLiteral("Add element");
}
QString AppLocalizationsEn::artBack() const {
    return QStringLiteral("Back");
}
QString AppLocalizationsEn::elTitle() const {
    return QStringLiteral("Title");
}
QString AppLocalizationsEn::elParagraph() const {
    return QStringLiteral("Paragraph");
}
QString AppLocalizationsEn::elPicture() const {
    return QStringLiteral("Image");
}
QString AppLocalizationsEn::elVideo() const {
    return QStringLiteral("Video");
}
QString AppLocalizationsEn::elAparat() const {
    return QStringLiteral("Aparat Video");
}

QString AppLocalizationsEn::botCfgTitle() const {
    return QStringLiteral("AI configuration");
}
QString AppLocalizationsEn::botCfgStatus() const {
    return QStringLiteral("Status");
}
QString AppLocalizationsEn::botCfgOffline() const {
    return QStringLiteral("Just reply when we are offline");
}
// States both the meaning of the number and its period: a value of 10 allows at most 10 bot
// answers to one user in 24 hours, not 10 in all. The period is fixed in the text.
QString AppLocalizationsEn::botCfgMaxAnswers() const {
    return QStringLiteral("The maximum number of responses to the user in 24 hours");
}
QString AppLocalizationsEn::botCfgCreativity() const {
    return QStringLiteral("Creativity in responding");
}
QString AppLocalizationsEn::botCfgPrompt() const {
    return QStringLiteral("Initial prompt");
}
QString AppLocalizationsEn::botCfgOk() const {
    return QStringLiteral("OK");
}
// The changed settings stay on the screen, so this must not be followed by a reload.
// botCfgLoadFailed covers the opposite direction and offers no second try.
QString AppLocalizationsEn::botCfgStoreFailed() const {
    return QStringLiteral("The bot settings were not saved; your changes are still here. Try again.");
}
QString AppLocalizationsEn::aiChargeTitle() const {
    return QStringLiteral("AI panel charge");
}
QString AppLocalizationsEn::aiRemaining() const {
    return QStringLiteral("Remaining Charge");
}
QString AppLocalizationsEn::aiIncrease() const {
    return QStringLiteral("AI Charge increase");
}
QString AppLocalizationsEn::aiDollar() const {
    return QStringLiteral("Dollar");
}
// The 200 is fixed text and belongs to one certain amount of credit. It does not grow with the
// amount chosen, so a change of price, of the amounts on offer or of the model behind the answers
// calls for a new figure.
QString AppLocalizationsEn::aiEstimate() const {
    return QStringLiteral("Almost 200 questions and answers with unlimited expiration");
}
QString AppLocalizationsEn::aiMakeInvoice() const {
    return QStringLiteral("Make Invoice");
}
// Gives the reason that no invoice can be made: the amount is entered in dollars and the price of
// the dollar is not known. Making one anyway would need a guessed rate, so the action has to stay
// off.
QString AppLocalizationsEn::aiPriceUnknown() const {
    return QStringLiteral("The dollar price could not be read, so no invoice can be made now.");
}
QString AppLocalizationsEn::aiLoadFailed() const {
    return QStringLiteral("The AI credit and invoices could not be read.");
}
QString AppLocalizationsEn::aiAddFailed() const {
    return QStringLiteral("The invoice was not made. Try again.");
}
QString AppLocalizationsEn::invNone() const {
    return QStringLiteral("You dont have purchased invoice");
}
// invWaiting and invPurchased are the two states of an invoice, and invPay makes sense only for
// the first. "Paid" should appear once the payment is certain and not as soon as the payment page
// opens.
QString AppLocalizationsEn::invWaiting() const {
    return QStringLiteral("Waiting");
}
QString AppLocalizationsEn::invPurchased() const {
    return QStringLiteral("Paid");
}
QString AppLocalizationsEn::invMore() const {
    return QStringLiteral("More");
}
QString AppLocalizationsEn::invPayable() const {
    return QStringLiteral("Amount payable");
}
QString AppLocalizationsEn::invPay() const {
    return QStringLiteral("Pay");
}
QString AppLocalizationsEn::invClose() const {
    return QStringLiteral("Close");
}
QString AppLocalizationsEn::groupTitle() const {
    return QStringLiteral("send group message");
}
QString AppLocalizationsEn::groupMessage() const {
    return QStringLiteral("Message Text");
}
QString AppLocalizationsEn::groupFilters() const {
    return QStringLiteral("Filters");
}
QString AppLocalizationsEn::groupByVisits() const {
    return QStringLiteral("Filter by visit count");
}
// "More than" leaves the number itself out: with 5, visitors with 6 or more visits are reached and
// one with exactly 5 is not. groupReachVisits repeats this in the confirmation, so both have to
// follow the same comparison.
QString AppLocalizationsEn::groupVisitsMore() const {
    return QStringLiteral("The number of visits is more than");
}
// One of the two is enough, a phone number or a mail. groupReachContact says the same in the
// confirmation; if one sentence changes, the other has to as well, or the user confirms something
// other than what was set.
QString AppLocalizationsEn::groupHasContact() const {
    return QStringLiteral("Visitor must have phone-number or mail");
}
QString AppLocalizationsEn::groupHasConv() const {
    return QStringLiteral("Visitor must have conversation");
}
QString AppLocalizationsEn::groupSend() const {
    return QStringLiteral("Send to all");
}
QString AppLocalizationsEn::groupSuccess() const {
    return QStringLiteral("Success");
}
// Comes after the point of no return: the message has gone to all visitors who matched the
// filters, so this is a report and not a question. groupSendAsk is the last place to stop.
QString AppLocalizationsEn::groupSent() const {
    return QStringLiteral("Message Sent!");
}
QString AppLocalizationsEn::groupError() const {
    return QStringLiteral("Error");
}
QString AppLocalizationsEn::groupOk() const {
    return QStringLiteral("OK");
}

QString AppLocalizationsEn::botCfgLoadFailed() const {
    return QStringLiteral("The bot settings could not be read.");
}

QString AppLocalizationsEn::statsOpTitle() const {
    return QStringLiteral("Operator Statistics");
}
QString AppLocalizationsEn::statsWidgetTitle() const {
    return QStringLiteral("Widget statistics");
}
QString AppLocalizationsEn::statsFrom() const {
    return QStringLiteral("From");
}
QString AppLocalizationsEn::statsTo() const {
    return QStringLiteral("To");
}
QString AppLocalizationsEn::statsRange() const {
    return QStringLiteral("Date range");
}
// Prepares the user for minutes of waiting, so that a slow answer is not taken for a hang. It
// gives no progress; statsTrendReading does that for the reading day by day.
QString AppLocalizationsEn::statsBusy() const {
    return QStringLiteral("We are processing the information. Due to the complex encryption of the "
                          "information, this process may take a few minutes. Please do not leave the page");
}
QString AppLocalizationsEn::statsView() const {
    return QStringLiteral("View Statistics");
}
QString AppLocalizationsEn::statsFailed() const {
    return QStringLiteral("The statistics for this range could not be loaded.");
}
QString AppLocalizationsEn::statsPickerTitle() const {
    return QStringLiteral("Choose the range");
}
// The range is picked in two presses: first day, then last day, and statsPickLast takes this
// prompt's place after the first. For a single day both presses fall on the same one.
QString AppLocalizationsEn::statsPickFirst() const {
    return QStringLiteral("Choose the first day of the range");
}
QString AppLocalizationsEn::statsPickLast() const {
    return QStringLiteral("Choose the last day of the range");
}
QString AppLocalizationsEn::statsPickerOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::statsPickerCancel() const {
    return QStringLiteral("Cancel");
}
QString AppLocalizationsEn::statsPreviousMonth() const {
    return QStringLiteral("Previous month");
}
QString AppLocalizationsEn::statsNextMonth() const {
    return QStringLiteral("Next month");
}
// Seven two-letter items split at the commas, Saturday first: item 0 is "Sa" and item 6 is "Fr".
// No spaces follow the commas, so the parts need no trimming. A translation has to keep seven
// items in the same order, or the calendar's columns get the wrong heads.
QString AppLocalizationsEn::statsWeekdayInitials() const {
    return QStringLiteral("Sa,Su,Mo,Tu,We,Th,Fr");
}
// Twelve month names in calendar order, split at the commas. Month 1 to 12 becomes index 0 to 11,
// so month 7 is item 6, "Mehr", the English name jalali_date.h gives for it. A lost or extra comma
// would shift each name after it by one.
QString AppLocalizationsEn::statsMonthNames() const {
    return QStringLiteral(
        "Farvardin,Ordibehesht,Khordad,Tir,Mordad,Shahrivar,Mehr,Aban,Azar,Dey,Bahman,Esfand");
}
QString AppLocalizationsEn::statsParticipation() const {
    return QStringLiteral("Participation in the response");
}
QString AppLocalizationsEn::statsTotalActivity() const {
    return QStringLiteral("Total activity time");
}
QString AppLocalizationsEn::statsAveragePerDay() const {
    return QStringLiteral("Average time per day");
}
QString AppLocalizationsEn::statsSatisfaction() const {
    return QStringLiteral("Satisfaction");
}
QString AppLocalizationsEn::statsAccepted() const {
    return QStringLiteral("Accepted conversations");
}
QString AppLocalizationsEn::statsResponseTime() const {
    return QStringLiteral("Average response time");
}
// Measures up to the closing of a conversation, while statsResponseTime measures up to an answer,
// so the two figures differ for the same conversation and must not share a label.
QString AppLocalizationsEn::statsCloseTime() const {
    return QStringLiteral("Average time to close");
}
QString AppLocalizationsEn::statsSent() const {
    return QStringLiteral("Sent messages");
}
QString AppLocalizationsEn::statsReceived() const {
    return QStringLiteral("Received messages");
}
QString AppLocalizationsEn::statsAll() const {
    return QStringLiteral("All messages");
}
// An average over days, to be read next to statsTotalNew, the sum: 60 new users in a range of 30
// days are 2 per day. A range without days has no average.
QString AppLocalizationsEn::statsNewPerDay() const {
    return QStringLiteral("Average new user per day");
}
// Together with statsWithoutConversation this splits users into two groups without overlap, so for
// the same range the two counts add up to the users counted.
QString AppLocalizationsEn::statsWithConversation() const {
    return QStringLiteral("Users with conversation");
}
QString AppLocalizationsEn::statsWithoutConversation() const {
    return QStringLiteral("Users without conversation");
}
QString AppLocalizationsEn::statsTotalNew() const {
    return QStringLiteral("Total new users");
}

QString AppLocalizationsEn::walTitle() const {
    return QStringLiteral("Purchase and billing");
}
QString AppLocalizationsEn::walRemaining() const {
    return QStringLiteral("Remaining Charge");
}
QString AppLocalizationsEn::walConversations() const {
    return QStringLiteral("Conversation");
}
QString AppLocalizationsEn::walArchive() const {
    return QStringLiteral("Time to archive");
}
QString AppLocalizationsEn::walUpload() const {
    return QStringLiteral("Maximum Upload");
}
QString AppLocalizationsEn::walOperators() const {
    return QStringLiteral("Operator Count");
}
// The plural form, used for 0 and for 2 and above: .arg(12) gives "12 conversations".
// walCountValueOne is for exactly 1. The choice falls to the caller, since arg() only inserts the
// number and does not bend the noun.
QString AppLocalizationsEn::walCountValue() const {
    return QStringLiteral("%1 conversations");
}
QString AppLocalizationsEn::walMonthsValue() const {
    return QStringLiteral("%1 months");
}
// "Up to" makes the figure a limit: .arg(10) gives "Up to 10 MB". The unit is fixed as MB, so a
// size held in bytes has to be converted before it is filled in.
QString AppLocalizationsEn::walUploadValue() const {
    return QStringLiteral("Up to %1 MB");
}
// Takes the place of a whole value such as "12 conversations", not of the number alone. Filled
// into walCountValue it would give "Unlimited conversations". It has no marker, so arg() must not
// be called on it.
QString AppLocalizationsEn::walUnlimited() const {
    return QStringLiteral("Unlimited");
}
QString AppLocalizationsEn::walCountValueOne() const {
    return QStringLiteral("%1 conversation");
}
// The singular keeps %1 although the number is always 1. Both forms are then filled by the same
// arg() call, and the number is written the same way in each, for example with a language's own
// digits.
QString AppLocalizationsEn::walMonthsValueOne() const {
    return QStringLiteral("%1 month");
}
// The singular for a size of exactly 1 byte. It takes the number through %1 like the other
// singular forms, so one call can fill whichever form was chosen.
QString AppLocalizationsEn::fileSizeOneByte() const {
    return QStringLiteral("%1 byte");
}
QString AppLocalizationsEn::walUpgrade() const {
    return QStringLiteral("Upgrade");
}
QString AppLocalizationsEn::walLoadFailed() const {
    return QStringLiteral("The billing details could not be loaded.");
}
QString AppLocalizationsEn::walNoPlan() const {
    return QStringLiteral("No plan could be made for this account yet.");
}
QString AppLocalizationsEn::walAddFailed() const {
    return QStringLiteral("The invoice was not made.");
}
QString AppLocalizationsEn::planConversations() const {
    return QStringLiteral("Conversations");
}
// planArchive and planUpload name a unit, months and MB, so the number stands apart from them.
// They are labels for a choice, unlike walMonthsValue, which has its number inside.
QString AppLocalizationsEn::planArchive() const {
    return QStringLiteral("Months of archive");
}
QString AppLocalizationsEn::planUpload() const {
    return QStringLiteral("MB of upload");
}
QString AppLocalizationsEn::planNoBrand() const {
    return QStringLiteral("Remove the “Powered by Nuvaro” text");
}
// Only "%1" is a marker; the second "%" has no digit behind it and stays as the percent sign, so
// .arg(20) gives "20% off". Whole percents are expected: a share of 0.2 has to be multiplied by
// 100 first.
QString AppLocalizationsEn::planDiscount() const {
    return QStringLiteral("%1% off");
}
QString AppLocalizationsEn::appsTitle() const {
    return QStringLiteral("App Settings");
}
QString AppLocalizationsEn::appsSounds() const {
    return QStringLiteral("Sound effects");
}
QString AppLocalizationsEn::appsNewMessage() const {
    return QStringLiteral("New message sound");
}
QString AppLocalizationsEn::appsNewVisitor() const {
    return QStringLiteral("New visitor voice");
}
QString AppLocalizationsEn::appsInConversation() const {
    return QStringLiteral("New message during a conversation");
}
QString AppLocalizationsEn::appsEdit() const {
    return QStringLiteral("Edit");
}
QString AppLocalizationsEn::appsNotifications() const {
    return QStringLiteral("Notifications");
}
QString AppLocalizationsEn::appsWaitingNotif() const {
    return QStringLiteral("Receive notifications from the waiting list");
}
QString AppLocalizationsEn::appsMyNotif() const {
    return QStringLiteral("Receive notifications for my conversations");
}
QString AppLocalizationsEn::appsOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::appsElse() const {
    return QStringLiteral("Looking for something else?");
}
// The widget's name opens the sentence: .arg("Lumo") gives "Lumo widget Settings". An empty name
// would leave a leading space and a link that does not say which widget it opens.
QString AppLocalizationsEn::appsWidgetLink() const {
    return QStringLiteral("%1 widget Settings");
}
// The choice of no sound. It stands beside the numbered sounds but has no number, so it needs its
// own entry and must not be counted as "Sound 0".
QString AppLocalizationsEn::appsSilent() const {
    return QStringLiteral("Silent");
}
// Sounds have numbers and no names: .arg(3) gives "Sound 3". If the order of the sounds changes,
// the same number means another sound to the user.
QString AppLocalizationsEn::appsSoundNumber() const {
    return QStringLiteral("Sound %1");
}
QString AppLocalizationsEn::appsSaveFailed() const {
    return QStringLiteral("The settings were not saved.");
}
QString AppLocalizationsEn::opiTitle() const {
    return QStringLiteral("Operator Detail");
}
QString AppLocalizationsEn::opiName() const {
    return QStringLiteral("Name");
}
QString AppLocalizationsEn::opiPost() const {
    return QStringLiteral("grade");
}
QString AppLocalizationsEn::opiOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::opiChangePicture() const {
    return QStringLiteral("Change picture");
}
QString AppLocalizationsEn::opiRemovePicture() const {
    return QStringLiteral("Remove picture");
}
QString AppLocalizationsEn::opiChoosePicture() const {
    return QStringLiteral("Choose a picture");
}
// Follows the filter syntax of Qt's file dialogs: a name, then the patterns in brackets, parted by
// spaces. Only the word "Images" may be translated; commas between the patterns or lost brackets
// would break the filter. It narrows what the dialog lists and says nothing about whether a file
// can be decoded, for which opiPictureUnreadable exists.
QString AppLocalizationsEn::opiImageFilter() const {
    return QStringLiteral("Images (*.png *.jpg *.jpeg *.webp *.bmp *.gif)");
}
QString AppLocalizationsEn::opiLoadFailed() const {
    return QStringLiteral("The operator could not be loaded.");
}
// The picture is reported apart from the other details, for which opiSaveFailed exists, so a
// failed upload does not make the user believe the name was lost too.
QString AppLocalizationsEn::opiPictureFailed() const {
    return QStringLiteral("The picture was not stored.");
}
QString AppLocalizationsEn::opiPictureUnreadable() const {
    return QStringLiteral("This file is not a picture that can be read.");
}
QString AppLocalizationsEn::opiSaveFailed() const {
    return QStringLiteral("The changes were not saved.");
}
QString AppLocalizationsEn::storeHeldNotKeptTitle() const {
    return QStringLiteral("Changes could not be kept");
}
// Shown only when both ways of keeping changes failed: the local data and the file meant for the
// next start. If either was written, the last sentence would be untrue, since the changes would
// not be lost.
QString AppLocalizationsEn::storeHeldNotKeptMessage() const {
    return QStringLiteral("Neither the local data nor the file that keeps unsaved changes for the next start could be written. Messages typed and not yet sent, and other changes made here, are lost.");
}
// The counterpart at the next start to keeping changes in a file: the file exists but could not be
// read. It is left in place and its path goes into %1, so the user still has something to recover
// messages from; deleting it would make the text untrue.
QString AppLocalizationsEn::storeJournalDamagedMessage() const {
    return QStringLiteral("The changes kept when Nuvaro last closed (such as messages not yet sent) could not be read and were not added. The file is kept at:\n%1");
}
QString AppLocalizationsEn::unconfiguredTitle() const {
    return QStringLiteral("Nuvaro is not set up yet");
}
// %1 is the name of the setting, %2 the start of the line to write and %3 the path of the file.
// Chained arg() calls fill the lowest number left, so the order must be name, line, path. If a
// value may itself hold "%2" or "%3", the form arg(a, b, c) fills all three at once and leaves
// inserted text alone.
QString AppLocalizationsEn::unconfiguredSetting() const {
    return QStringLiteral("The setting “%1” is missing or not valid. Write it in this file, as a line “%2” followed by the value your Nuvaro service gave you:\n%3");
}
// For a settings file that exists but cannot be read at all, where no single setting can be named.
// It offers removal as a way out, so a start without the file has to be possible, even if it only
// leads to unconfiguredSetting.
QString AppLocalizationsEn::unconfiguredFile() const {
    return QStringLiteral("The settings file cannot be read. Fix it or remove it:\n%1");
}
// %1 stands alone on its line and leads to an example that, by this sentence, has every setting in
// it. A setting added to the program has to be added to that example as well.
QString AppLocalizationsEn::unconfiguredExample() const {
    return QStringLiteral("An example with every setting:\n%1");
}

QString AppLocalizationsEn::homeAvailableOn() const {
    return QStringLiteral("You: online");
}
QString AppLocalizationsEn::homeAvailableOff() const {
    return QStringLiteral("You: offline");
}
QString AppLocalizationsEn::infoColleague() const {
    return QStringLiteral("Colleague");
}
QString AppLocalizationsEn::chatCopySelection() const {
    return QStringLiteral("Copy selection");
}

// The texts from here to timeMinutesAgo express an age in one unit each and leave the rounding to
// the caller. This one covers ages too small for a count, so "0 minutes ago" need never be shown.
QString AppLocalizationsEn::timeJustNow() const {
    return QStringLiteral("Just now");
}
QString AppLocalizationsEn::timeYesterday() const {
    return QStringLiteral("Yesterday");
}
// For 2 days and more, .arg(3) giving "3 days ago". There is no text for one day in this form,
// because timeYesterday takes that case; filling in 1 would read "1 days ago".
QString AppLocalizationsEn::timeDaysAgo() const {
    return QStringLiteral("%1 days ago");
}
// The 1 is written out and there is no marker, as in timeYearAgo, timeHourAgo and timeMinuteAgo.
// arg() on such a text would insert nothing and make Qt print a warning, so the one and the many
// have to be told apart before filling.
QString AppLocalizationsEn::timeMonthAgo() const {
    return QStringLiteral("1 month ago");
}
QString AppLocalizationsEn::timeMonthsAgo() const {
    return QStringLiteral("%1 months ago");
}
QString AppLocalizationsEn::timeYearAgo() const {
    return QStringLiteral("1 year ago");
}
QString AppLocalizationsEn::timeYearsAgo() const {
    return QStringLiteral("%1 years ago");
}
// The short forms have no singular twin, since "1h ago" and "5h ago" are both correct. In
// timeMinutesShort the "m" means minutes; months have no short form here, so "5m ago" cannot be
// mistaken for one.
QString AppLocalizationsEn::timeHoursShort() const {
    return QStringLiteral("%1h ago");
}
QString AppLocalizationsEn::timeMinutesShort() const {
    return QStringLiteral("%1m ago");
}
QString AppLocalizationsEn::timeHourAgo() const {
    return QStringLiteral("1 hour ago");
}
QString AppLocalizationsEn::timeHoursAgo() const {
    return QStringLiteral("%1 hours ago");
}
QString AppLocalizationsEn::timeMinuteAgo() const {
    return QStringLiteral("1 minute ago");
}
QString AppLocalizationsEn::timeMinutesAgo() const {
    return QStringLiteral("%1 minutes ago");
}
// The four price texts differ by size, and the amount has to be split before filling: 900 gives
// "900 tomans", 350000 gives "350 thousand tomans" and 2000000 gives "2 million tomans". Filling
// the full amount into a thousand form would make the price a thousand times too high.
QString AppLocalizationsEn::priceTomans() const {
    return QStringLiteral("%1 tomans");
}
QString AppLocalizationsEn::priceThousandTomans() const {
    return QStringLiteral("%1 thousand tomans");
}
QString AppLocalizationsEn::priceMillionTomans() const {
    return QStringLiteral("%1 million tomans");
}
// %1 is the whole millions and %2 the thousands left over: 2350000 gives 2350000 / 1000000 = 2 and
// 350000 / 1000 = 350, so "2 million 350 thousand tomans". With nothing left over
// priceMillionTomans is the right form. Amounts below a thousand have no place here, so 2350500
// would lose its last 500.
QString AppLocalizationsEn::priceMillionThousandTomans() const {
    return QStringLiteral("%1 million %2 thousand tomans");
}

QString AppLocalizationsEn::askNo() const {
    return QStringLiteral("No");
}
// The count tells the user how much is about to close. "Of this list" limits it to the list on the
// screen, so the number filled in has to be that list's and not the number of all open
// conversations.
QString AppLocalizationsEn::convCloseAllAsk() const {
    return QStringLiteral("Close all %1 conversations of this list?");
}
QString AppLocalizationsEn::convCloseAllYes() const {
    return QStringLiteral("Yes, close all");
}
// %1 is the visitor's name and %2 the number of teams. The name is outside text: if it held "%2",
// a chained second arg() would fill that too, while arg(name, count) puts both in at once and
// leaves the name as it is. The count must then be passed as a string.
QString AppLocalizationsEn::chatCloseAllTeamsAsk() const {
    return QStringLiteral("Close the conversation with %1 on all %2 teams?");
}
QString AppLocalizationsEn::chatCloseAllTeamsYes() const {
    return QStringLiteral("Yes, on all teams");
}
// Spells out both effects, the end of the conversation and its move to the Blocked list, since a
// press on chatBlock alone shows neither. The list is named as in convSegmentBlocked, so the two
// should be renamed together.
QString AppLocalizationsEn::chatBlockAsk() const {
    return QStringLiteral("Block %1? The conversation ends and moves to the Blocked list.");
}
QString AppLocalizationsEn::chatBlockYes() const {
    return QStringLiteral("Yes, block");
}
// For a message without filters: it reaches every visitor of the widget named in %1. With a filter
// set this would overstate the reach, and groupSendAskFiltered is the right question.
QString AppLocalizationsEn::groupSendAsk() const {
    return QStringLiteral("Send this message to every visitor of %1?");
}
// Ends in a colon and is unfinished by itself. One or more of groupReachVisits, groupReachContact
// and groupReachConversation follow and complete "who:", which is why those begin with a verb in
// lower case. Without any of them the question would break off, so groupSendAsk has to take over.
QString AppLocalizationsEn::groupSendAskFiltered() const {
    return QStringLiteral("Send this message to the visitors of %1 who:");
}
// Completes "the visitors who:" with a strict limit: .arg(5) gives "have more than 5 visits", so
// the sixth visit is the first that counts, just as in groupVisitsMore.
QString AppLocalizationsEn::groupReachVisits() const {
    return QStringLiteral("have more than %1 visits");
}
QString AppLocalizationsEn::groupReachContact() const {
    return QStringLiteral("left a phone number or mail");
}
QString AppLocalizationsEn::groupReachConversation() const {
    return QStringLiteral("had a conversation with an operator");
}
QString AppLocalizationsEn::groupSendYes() const {
    return QStringLiteral("Yes, send");
}
QString AppLocalizationsEn::unsavedTitle() const {
    return QStringLiteral("Unsaved changes");
}
QString AppLocalizationsEn::unsavedStay() const {
    return QStringLiteral("Stay");
}
// Names the consequence instead of saying yes, so the choice is clear without reading the question
// again. With unsavedStay it answers wiInfoUnsavedAsk, whose last words it repeats.
QString AppLocalizationsEn::unsavedLeave() const {
    return QStringLiteral("Leave without saving");
}
QString AppLocalizationsEn::wiInfoUnsavedAsk() const {
    return QStringLiteral("The widget's changes are not saved. Leave without saving?");
}
// Goes between parts that are joined into one description for assistive technology, such as
// "Unread, Visitor". The comma gives a pause when read aloud, and the space belongs to it. It is
// meant to stand between two parts that are not empty; next to an empty one it would leave a stray
// comma.
QString AppLocalizationsEn::accessibleSeparator() const {
    return QStringLiteral(", ");
}
QString AppLocalizationsEn::convUnread() const {
    return QStringLiteral("Unread");
}
QString AppLocalizationsEn::convClearSearch() const {
    return QStringLiteral("Clear search");
}
QString AppLocalizationsEn::chatMessageField() const {
    return QStringLiteral("Message");
}
// chatBotSender and chatOperatorSender say who wrote a message in words, for places where colour
// or side of the screen cannot tell it.
QString AppLocalizationsEn::chatBotSender() const {
    return QStringLiteral("Bot");
}
QString AppLocalizationsEn::chatOperatorSender() const {
    return QStringLiteral("Operator");
}
// Not a fixed category like the seven after it: its contents come from what was used before, so it
// can be empty, a case for which chatNoRecents has the words.
QString AppLocalizationsEn::chatEmojiRecent() const {
    return QStringLiteral("Recent");
}
QString AppLocalizationsEn::chatEmojiSmileys() const {
    return QStringLiteral("Smileys and emotions");
}
QString AppLocalizationsEn::chatEmojiNature() const {
    return QStringLiteral("Animals and nature");
}
QString AppLocalizationsEn::chatEmojiFood() const {
    return QStringLiteral("Food and drink");
}
QString AppLocalizationsEn::chatEmojiActivities() const {
    return QStringLiteral("Activities");
}
QString AppLocalizationsEn::chatEmojiTravel() const {
    return QStringLiteral("Travel and places");
}
QString AppLocalizationsEn::chatEmojiObjects() const {
    return QStringLiteral("Objects");
}
QString AppLocalizationsEn::chatEmojiSymbols() const {
    return QStringLiteral("Symbols");
}
QString AppLocalizationsEn::chatEmojiFlags() const {
    return QStringLiteral("Flags");
}
QString AppLocalizationsEn::chatEmojiBackspace() const {
    return QStringLiteral("Erase");
}
QString AppLocalizationsEn::ratingMessageField() const {
    return QStringLiteral("Rating request text");
}
QString AppLocalizationsEn::trayOpen() const {
    return QStringLiteral("Open Nuvaro");
}
QString AppLocalizationsEn::trayQuit() const {
    return QStringLiteral("Quit");
}
// Says that closing the window does not end the program. With this switch on, trayQuit is the
// wording for really ending it, so the tray menu has to stay reachable.
QString AppLocalizationsEn::appsCloseToTray() const {
    return QStringLiteral("Keep running in the tray when the window is closed");
}
QString AppLocalizationsEn::convFollowDesktop() const {
    return QStringLiteral("Follow the Desktop");
}
QString AppLocalizationsEn::notificationReplyLabel() const {
    return QStringLiteral("Answer");
}
// Starts in lower case because it reads as an addition to a row, while waitingReminderBody begins
// a notice of its own with a capital. Both count in minutes, so a wait held in seconds is divided
// by 60 first: 150 seconds give 2 whole minutes.
QString AppLocalizationsEn::convWaited() const {
    return QStringLiteral("waited %1 min");
}
QString AppLocalizationsEn::waitingReminderBody() const {
    return QStringLiteral("Has waited %1 min for an answer");
}
QString AppLocalizationsEn::appsWaitingReminder() const {
    return QStringLiteral("Remind me of visitors left waiting");
}
// The unit here is seconds, while the reminder itself speaks of minutes. A value of 120 therefore
// means a new reminder after 2 minutes; taking the number for minutes would stretch it to 2 hours.
QString AppLocalizationsEn::appsWaitingReminderSeconds() const {
    return QStringLiteral("Remind again after (seconds)");
}
QString AppLocalizationsEn::appsWriting() const {
    return QStringLiteral("Writing");
}
QString AppLocalizationsEn::appsSpellCheck() const {
    return QStringLiteral("Underline misspelt Persian and English words");
}
QString AppLocalizationsEn::spellAddToDictionary() const {
    return QStringLiteral("Add to dictionary");
}
QString AppLocalizationsEn::spellNoSuggestions() const {
    return QStringLiteral("No suggestions");
}
// Concerns the user's own dictionary, in which the word was to be kept. The word itself is not
// wrong, so its underline returns when the dictionary is read again without it.
QString AppLocalizationsEn::spellAddFailed() const {
    return QStringLiteral("The word could not be kept in your dictionary.");
}
// The file is ready but not yet sent. chatAttachCancel still takes it back at this point, so
// nothing may be sent before the user confirms.
QString AppLocalizationsEn::chatAttachPreview() const {
    return QStringLiteral("File ready to send");
}
QString AppLocalizationsEn::chatAttachCancel() const {
    return QStringLiteral("Cancel");
}
QString AppLocalizationsEn::chatAttachUnreadable() const {
    return QStringLiteral("This file could not be read, so it cannot be sent.");
}
// Counts the files behind the one being previewed: with 4 files chosen and the first on show,
// .arg(3) gives "3 more waiting". With none behind it the text should be left out instead of
// saying "0 more waiting".
QString AppLocalizationsEn::chatAttachQueued() const {
    return QStringLiteral("%1 more waiting");
}

QString AppLocalizationsEn::chatColleagueViewing() const {
    return QStringLiteral("%1 is viewing");
}
// For two or more colleagues: %1 takes all their names already joined into one string, and the
// verb is "are". One name belongs in chatColleagueViewing. The typing texts form the same pair, so
// a changed rule for one and many has to be applied to both.
QString AppLocalizationsEn::chatColleaguesViewing() const {
    return QStringLiteral("%1 are viewing");
}
QString AppLocalizationsEn::chatColleagueTyping() const {
    return QStringLiteral("%1 is typing…");
}
QString AppLocalizationsEn::chatColleaguesTyping() const {
    return QStringLiteral("%1 are typing…");
}
// A warning and not a status: a colleague has also typed in this conversation, so the draft may no
// longer fit. It asks for another reading and does not stop the sending.
QString AppLocalizationsEn::chatColleagueTypedHere() const {
    return QStringLiteral("%1 is writing in this conversation too: read it again before you send.");
}
// Stands in for a name that is not known and is filled into %1 of the sentences before it: "A
// colleague is viewing". Its capital letter suits the start of a sentence, where %1 stands in
// those texts.
QString AppLocalizationsEn::chatColleagueUnnamed() const {
    return QStringLiteral("A colleague");
}
QString AppLocalizationsEn::statsTrendHint() const {
    return QStringLiteral("Choose a figure to see it day by day.");
}
QString AppLocalizationsEn::statsTrendChart() const {
    return QStringLiteral("Day by day chart");
}
// %1 is the name of a figure, placed first: with the text of statsSent it gives "Sent messages,
// day by day".
QString AppLocalizationsEn::statsTrendTitle() const {
    return QStringLiteral("%1, day by day");
}
// %1 stands twice, and one arg() call fills both places; %2 and %3 are the first and last day
// shown. With 30, then the two dates, the text says 30 in both places. Calling arg() twice for the
// 30 would push the number into the place of the first date. It applies only to a range longer
// than the limit, whose last days are the ones kept.
QString AppLocalizationsEn::statsTrendCovers() const {
    return QStringLiteral("A trend shows at most %1 days: these are the last %1 days of the range, %2 to %3.");
}
// Counts days done against days asked for: .arg(4).arg(30) gives "Reading the days: 4 of 30". Days
// that failed have to count as done too, or the first number would never reach the second.
QString AppLocalizationsEn::statsTrendReading() const {
    return QStringLiteral("Reading the days: %1 of %2");
}
// Says that unread days are gaps in the chart. They must not be drawn as zero, since a day with no
// messages and a day that could not be read are different facts.
QString AppLocalizationsEn::statsTrendFailedDays() const {
    return QStringLiteral("Days not read: %1. They are marked as gaps in the chart.");
}
// This text, statsTrendDayFailed and statsTrendNoFigure take the place of a number in
// statsTrendDayValue, hence the lower case: a day still loading reads as its date, a colon and
// "being read". The third is for a day that was read but has no value, such as an average over
// nothing.
QString AppLocalizationsEn::statsTrendDayWaiting() const {
    return QStringLiteral("being read");
}
QString AppLocalizationsEn::statsTrendDayFailed() const {
    return QStringLiteral("not read");
}
QString AppLocalizationsEn::statsTrendNoFigure() const {
    return QStringLiteral("no figure");
}
// %1 is the day and %2 its value or one of the three states above. The order matters: filled the
// other way round, the value would stand before the colon.
QString AppLocalizationsEn::statsTrendDayValue() const {
    return QStringLiteral("%1: %2");
}
QString AppLocalizationsEn::statsExport() const {
    return QStringLiteral("Export as CSV");
}
QString AppLocalizationsEn::statsExportTitle() const {
    return QStringLiteral("Save the statistics");
}
// The same filter syntax as in opiImageFilter: name, then the pattern in brackets. "*.csv" has to
// stay as it is in each language, while "CSV files" may be translated.
QString AppLocalizationsEn::statsExportFilter() const {
    return QStringLiteral("CSV files (*.csv)");
}
// A proposed file name without an extension, so ".csv" has to be added outside. A translation
// should avoid characters such as "/" or ":", which file systems refuse or take for part of a
// path.
QString AppLocalizationsEn::statsExportFileName() const {
    return QStringLiteral("statistics");
}
QString AppLocalizationsEn::statsExportSaved() const {
    return QStringLiteral("Saved to %1.");
}
// %1 takes the reason for the failure, while in statsExportSaved it takes the path. Both have one
// marker, so mixing up the two texts would go unnoticed by the compiler.
QString AppLocalizationsEn::statsExportFailed() const {
    return QStringLiteral("The file could not be written: %1");
}
// statsCsvFigure and statsCsvValue head the two columns of the exported file. Neither holds a
// comma, a quote or a line break, so they are valid CSV cells without quoting; a translation that
// brings one in has to be quoted on writing.
QString AppLocalizationsEn::statsCsvFigure() const {
    return QStringLiteral("Figure");
}
QString AppLocalizationsEn::statsCsvValue() const {
    return QStringLiteral("Value");
}
QString AppLocalizationsEn::endConvSwitch() const {
    return QStringLiteral("Send a closing message to the visitor");
}
// Fixes the order of the steps in words: the message goes out just before the conversation closes.
// Closing first would make this hint wrong.
QString AppLocalizationsEn::endConvHint() const {
    return QStringLiteral(
        "When you close a conversation, this message is sent to the visitor just before it closes.");
}
QString AppLocalizationsEn::endConvTextField() const {
    return QStringLiteral("Closing message text");
}
// The starting text for the closing message, worded for the visitor. It takes no marker, so no
// name can be filled in, and it works unchanged for each widget.
QString AppLocalizationsEn::endConvDefaultText() const {
    return QStringLiteral(
        "Thank you for chatting with us. If you have any other questions, we are here to help.");
}
QString AppLocalizationsEn::endConvOk() const {
    return QStringLiteral("OK");
}
QString AppLocalizationsEn::endConvLoadFailed() const {
    return QStringLiteral("The end of conversation settings could not be loaded");
}
QString AppLocalizationsEn::endConvStoreFailed() const {
    return QStringLiteral("The settings were not stored; try again");
}
// Asks before changes to the closing message are dropped. It says "stored" and "storing", so the
// answers from unsavedStay and unsavedLeave, which speak of saving, differ slightly in wording.
QString AppLocalizationsEn::endConvDiscardAsk() const {
    return QStringLiteral("The changes to the closing message are not stored. Leave without storing them?");
}
// The closing went through but the message did not, so the two results are reported together. The
// message stays in the outbox and goes out later; it must not be thrown away because its
// conversation has closed, and the user need not send it again.
QString AppLocalizationsEn::endConvMessageWaits() const {
    return QStringLiteral("The conversation was closed, but its closing message was not sent; it waits in "
                          "the outbox and goes out later.");
}
QString AppLocalizationsEn::menuConditionEdit() const {
    return QStringLiteral("Edit");
}
QString AppLocalizationsEn::menuConditionRemove() const {
    return QStringLiteral("Remove");
}
QString AppLocalizationsEn::menuConditionRemoveTitle() const {
    return QStringLiteral("Remove condition");
}
// %1 is the condition, put in quotes because its own words could run into the sentence. The
// question also mentions the typed value, which is lost with the condition; menuConditionKeep is
// the answer that leaves both in place.
QString AppLocalizationsEn::menuConditionRemoveAsk() const {
    return QStringLiteral("Remove the condition “%1” with the value you typed for it?");
}
QString AppLocalizationsEn::menuConditionKeep() const {
    return QStringLiteral("Keep");
}
QString AppLocalizationsEn::menuConditionRemoveYes() const {
    return QStringLiteral("Yes, remove");
}
// Reports a link that was dropped, because its address is neither http nor https. An http link is
// not refused: it is changed, and artPictureUpgraded tells of that.
QString AppLocalizationsEn::artPictureRefused() const {
    return QStringLiteral("A picture shows only from an https or http web address; this link was not kept.");
}
QString AppLocalizationsEn::artPictureUpgraded() const {
    return QStringLiteral("The article page shows pictures only from a secure address; this link is kept with https.");
}
// Names the one thing that is needed and says that nothing is stored without it, so an empty name
// has to stop the save before anything is sent.
QString AppLocalizationsEn::wiInfoNameNeeded() const {
    return QStringLiteral("Type the widget's name; a widget is not stored without one.");
}
// Reports that nothing was sent, so membership has to be checked against the operators already
// known before a request goes out, and not learned from a refusal by the service.
QString AppLocalizationsEn::addOpAlreadyMember() const {
    return QStringLiteral("This operator is already a member of this widget; nothing was sent.");
}
QString AppLocalizationsEn::copiedNotice() const {
    return QStringLiteral("Copied");
}
QString AppLocalizationsEn::linkNotOpenedTitle() const {
    return QStringLiteral("The address did not open");
}
// The address stands between two line breaks, on a line of its own, where it can be read and
// copied whole. The text offers copying, so linkNotOpenedCopy has to be at hand next to
// linkNotOpenedClose. As the only marker, %1 may be filled with an address that itself holds
// percent codes such as "%20", as long as no second arg() follows.
QString AppLocalizationsEn::linkNotOpenedText() const {
    return QStringLiteral(
        "No browser or mail program could open this address:\n%1\nYou can copy it and open it yourself.");
}
QString AppLocalizationsEn::linkNotOpenedClose() const {
    return QStringLiteral("Close");
}
QString AppLocalizationsEn::linkNotOpenedCopy() const {
    return QStringLiteral("Copy address");
}

QString AppLocalizationsEn::historySearchTitle() const {
    return QStringLiteral("Search all messages");
}
QString AppLocalizationsEn::historySearchPlaceholder() const {
    return QStringLiteral("Words from any message of any conversation");
}
// The text for an empty search field, before anything was asked. It says that every stored message
// is searched, so the result does not depend on the list now open.
QString AppLocalizationsEn::historySearchEmpty() const {
    return QStringLiteral("Type a few words to search every stored message.");
}
// The search ran and found nothing, which differs from historySearchUnavailable, where this
// computer cannot search at all, and from historySearchFailed, where one attempt went wrong and
// another may work. Showing this one for the other two would tell the user that a message does not
// exist.
QString AppLocalizationsEn::historySearchNoResults() const {
    return QStringLiteral("No message holds these words.");
}
QString AppLocalizationsEn::historySearchUnavailable() const {
    return QStringLiteral("Messages cannot be searched on this computer.");
}
QString AppLocalizationsEn::historySearchFailed() const {
    return QStringLiteral("The messages could not be searched. Try again.");
}
// Has no noun after the number, so "1 found" and "25 found" are both right and no singular form is
// needed.
QString AppLocalizationsEn::historySearchCount() const {
    return QStringLiteral("%1 found");
}
QString AppLocalizationsEn::historySearchClose() const {
    return QStringLiteral("Close");
}
// Speaks of the next start, while storeDamagedMessage reports a file already set aside. Nothing
// has been moved yet, so there is no path to name and no marker to fill. Until that start the
// damaged data stays in place, and the two texts must not be exchanged.
QString AppLocalizationsEn::storeDamagedLaterMessage() const {
    return QStringLiteral("Part of Nuvaro's local data cannot be read. It will be set aside and started afresh the next time Nuvaro starts; conversations and messages are then fetched from the server again.");
}

} // namespace nuvaro
