/*
 * Names the console's texts once, in a macro list, and builds the abstract class AppLocalizations
 * from it. NUVARO_TEXT_KEYS applies whatever macro it is given to each name: the class passes one
 * that makes pure virtual getters, and NUVARO_OVERRIDE_TEXT makes the matching override
 * declarations for a text set. A screen gets a set from lookupAppLocalizations, which passes
 * ownership to it, and then calls getters by name. A new text needs one line in the list, ended by
 * a backslash unless it is the last, and a definition in both sets.
 */
#pragma once

#include <QString>

#include <memory>

// Every screen text, once. Each text set defines all of them; a missing one does not compile.
#define NUVARO_TEXT_KEYS(X)                                                                                  \
    X(needRefreshTitle)                                                                                      \
    X(needRefreshExplanation)                                                                                \
    X(needRefreshButton)                                                                                     \
    X(clockRangeFrom)                                                                                        \
    X(clockRangeTo)                                                                                          \
    X(clockRangeOk)                                                                                          \
    X(copyButton)                                                                                            \
    X(signInPlaceholder)                                                                                     \
    X(connectionProblem)                                                                                     \
    X(streamLive)                                                                                            \
    X(streamConnecting)                                                                                      \
    X(streamOffline)                                                                                         \
    X(loginMainPage)                                                                                         \
    X(loginTitle)                                                                                            \
    X(loginHeading)                                                                                          \
    X(loginMail)                                                                                             \
    X(loginPassword)                                                                                         \
    X(loginButton)                                                                                           \
    X(loginSignupLink)                                                                                       \
    X(loginOr)                                                                                               \
    X(loginForgetLink)                                                                                       \
    X(signupHeading)                                                                                         \
    X(signupName)                                                                                            \
    X(signupRepeat)                                                                                          \
    X(signupButton)                                                                                          \
    X(backToLogin)                                                                                           \
    X(forgetHeading)                                                                                         \
    X(forgetButton)                                                                                          \
    X(newPassword)                                                                                           \
    X(newPasswordRepeat)                                                                                     \
    X(changePasswordButton)                                                                                  \
    X(errorTitle)                                                                                            \
    X(successTitle)                                                                                          \
    X(okButton)                                                                                              \
    X(passwordsDiffer)                                                                                       \
    X(passwordRule)                                                                                          \
    X(invalidMail)                                                                                           \
    X(unknownError)                                                                                          \
    X(signupDone)                                                                                            \
    X(mailUnknown)                                                                                           \
    X(recoverySentTo)                                                                                        \
    X(passwordChanged)                                                                                       \
    X(loginFailedTitle)                                                                                      \
    X(loginFailedMessage)                                                                                    \
    X(fieldEmpty)                                                                                            \
    X(fieldMailInvalid)                                                                                      \
    X(convTabChat)                                                                                           \
    X(convTabArchive)                                                                                        \
    X(convTabOnline)                                                                                         \
    X(convTabPartners)                                                                                       \
    X(convSegmentMe)                                                                                         \
    X(convSegmentWaiting)                                                                                    \
    X(convSegmentOther)                                                                                      \
    X(convSegmentConversations)                                                                              \
    X(convSegmentVisits)                                                                                     \
    X(convSegmentBlocked)                                                                                    \
    X(convEmpty)                                                                                             \
    X(convBilling)                                                                                           \
    X(convAvailableOn)                                                                                       \
    X(convAvailableOff)                                                                                      \
    X(convLogout)                                                                                            \
    X(convDayMode)                                                                                           \
    X(convNightMode)                                                                                         \
    X(convAppSettings)                                                                                       \
    X(convWidgetSettings)                                                                                    \
    X(convNewWidget)                                                                                         \
    X(convAllWidgets)                                                                                        \
    X(convCloseAll)                                                                                          \
    X(convSearch)                                                                                            \
    X(convCancelMove)                                                                                        \
    X(convNoMessage)                                                                                         \
    X(convPicture)                                                                                           \
    X(convVoice)                                                                                             \
    X(convFile)                                                                                              \
    X(convNoOperator)                                                                                        \
    X(convUnknownVisitor)                                                                                    \
    X(convSearchPlaceholder)                                                                                 \
    X(convNoResults)                                                                                         \
    X(convOperatorMenu)                                                                                      \
    X(convListMenu)                                                                                          \
    X(homeChatPlaceholder)                                                                                   \
    X(noChargeTitle)                                                                                         \
    X(noChargeText)                                                                                          \
    X(noChargeButton)                                                                                        \
    X(noWidgetTitle)                                                                                         \
    X(noWidgetText)                                                                                          \
    X(noWidgetButton)                                                                                        \
    X(retryButton)                                                                                           \
    X(homeLoadFailed)                                                                                        \
    X(homeFirstStepPending)                                                                                  \
    X(homeNewWidgetPending)                                                                                  \
    X(homeBack)                                                                                              \
    X(trayUnanswered)                                                                                        \
    X(chatToday)                                                                                             \
    X(chatPicture)                                                                                           \
    X(chatFile)                                                                                              \
    X(chatArticle)                                                                                           \
    X(chatVoice)                                                                                             \
    X(chatNoMessage)                                                                                         \
    X(chatReadArticle)                                                                                       \
    X(chatDelete)                                                                                            \
    X(chatEdit)                                                                                              \
    X(chatReply)                                                                                             \
    X(chatCopy)                                                                                              \
    X(chatReplyTo)                                                                                           \
    X(chatEditOn)                                                                                            \
    X(chatProcessingResult)                                                                                  \
    X(chatInputPlaceholder)                                                                                  \
    X(chatUploading)                                                                                         \
    X(chatRecording)                                                                                         \
    X(chatNoRecents)                                                                                         \
    X(chatArticles)                                                                                          \
    X(chatErrorTitle)                                                                                        \
    X(chatUploadTooLarge)                                                                                    \
    X(chatOk)                                                                                                \
    X(chatCloseConversation)                                                                                 \
    X(chatCloseAllTeams)                                                                                     \
    X(chatMove)                                                                                              \
    X(chatCancelBot)                                                                                         \
    X(chatBlock)                                                                                             \
    X(chatFileKind)                                                                                          \
    X(chatNotSent)                                                                                           \
    X(chatSendAgain)                                                                                         \
    X(chatFileNotSent)                                                                                       \
    X(chatVoiceNotSent)                                                                                      \
    X(chatDismiss)                                                                                           \
    X(chatNoMicrophone)                                                                                      \
    X(chatNoEncoder)                                                                                         \
    X(chatMicrophoneError)                                                                                   \
    X(chatNoArticleFound)                                                                                    \
    X(chatDownload)                                                                                          \
    X(chatClose)                                                                                             \
    X(chatBack)                                                                                              \
    X(chatMenu)                                                                                              \
    X(chatSend)                                                                                              \
    X(chatAttach)                                                                                            \
    X(chatRecordVoice)                                                                                       \
    X(chatStopRecording)                                                                                     \
    X(chatDiscardRecording)                                                                                  \
    X(chatEmoji)                                                                                             \
    X(chatFillReply)                                                                                         \
    X(chatDropToSend)                                                                                        \
    X(chatTypingNow)                                                                                         \
    X(chatChooseFile)                                                                                        \
    X(navBack)                                                                                               \
    X(tryAgain)                                                                                              \
    X(infoName)                                                                                              \
    X(infoPhone)                                                                                             \
    X(infoMail)                                                                                              \
    X(infoSaveData)                                                                                          \
    X(infoSaveFailed)                                                                                        \
    X(infoIp)                                                                                                \
    X(infoBrowser)                                                                                           \
    X(infoOs)                                                                                                \
    X(infoViewStatistics)                                                                                    \
    X(infoStatisticsFailed)                                                                                  \
    X(infoVisits)                                                                                            \
    X(infoActiveOn)                                                                                          \
    X(infoDetails)                                                                                           \
    X(infoLocation)                                                                                          \
    X(infoSatisfaction)                                                                                      \
    X(infoNewTag)                                                                                            \
    X(infoRemoveTag)                                                                                         \
    X(infoTagNotStored)                                                                                      \
    X(infoEmptyList)                                                                                         \
    X(infoClose)                                                                                             \
    X(quickReplyTitle)                                                                                       \
    X(quickReplyEmpty)                                                                                       \
    X(quickReplyEdit)                                                                                        \
    X(quickReplyAdd)                                                                                         \
    X(quickReplyFieldTitle)                                                                                  \
    X(quickReplyContent)                                                                                     \
    X(quickReplyOk)                                                                                          \
    X(quickReplyCancel)                                                                                      \
    X(quickReplyDelete)                                                                                      \
    X(quickReplyLoadFailed)                                                                                  \
    X(quickReplyStoreFailed)                                                                                 \
    X(ratingTitle)                                                                                           \
    X(ratingDefaultMessage)                                                                                  \
    X(ratingShowSwitch)                                                                                      \
    X(ratingOk)                                                                                              \
    X(ratingLoadFailed)                                                                                      \
    X(ratingStoreFailed)                                                                                     \
    X(wiSettingsTitle)                                                                                       \
    X(wiSettingsTrainWaiting)                                                                                \
    X(wiSettingsTrainRunning)                                                                                \
    X(wiSettingsTrainFailed)                                                                                 \
    X(wiSettingsEditWidget)                                                                                  \
    X(wiSettingsOperators)                                                                                   \
    X(wiSettingsMore)                                                                                        \
    X(wiSettingsSupportData)                                                                                 \
    X(wiSettingsOptions)                                                                                     \
    X(wiSettingsScenarios)                                                                                   \
    X(wiSettingsAdvanced)                                                                                    \
    X(wiSettingsDepartments)                                                                                 \
    X(wiSettingsWidgetStatistics)                                                                            \
    X(wiSettingsMyStatistics)                                                                                \
    X(wiSettingsQuickReply)                                                                                  \
    X(wiSettingsAiCharge)                                                                                    \
    X(wiSettingsAiConfig)                                                                                    \
    X(wiSettingsBotAnswers)                                                                                  \
    X(wiSettingsHelpCenter)                                                                                  \
    X(wiSettingsHooks)                                                                                       \
    X(wiSettingsMenuMessage)                                                                                 \
    X(wiSettingsAssign)                                                                                      \
    X(wiSettingsGroupMessage)                                                                                \
    X(wiSettingsMail)                                                                                        \
    X(wiSettingsRating)                                                                                      \
    X(wiSettingsBeforeStart)                                                                                 \
    X(wiSettingsOffline)                                                                                     \
    X(wiSettingsEndOfConversation)                                                                           \
    X(wiSettingsWorkingHour)                                                                                 \
    X(wiSettingsInstall)                                                                                     \
    X(wiSettingsApi)                                                                                         \
    X(wiSettingsDelete)                                                                                      \
    X(wiSettingsDeniedTitle)                                                                                 \
    X(wiSettingsDeniedText)                                                                                  \
    X(wiSettingsOk)                                                                                          \
    X(wiSettingsNo)                                                                                          \
    X(wiSettingsYesDelete)                                                                                   \
    X(wiSettingsWarning)                                                                                     \
    X(wiSettingsDeleteAsk)                                                                                   \
    X(wiSettingsAlert)                                                                                       \
    X(wiSettingsDeleteAlert)                                                                                 \
    X(wiSettingsLoadFailed)                                                                                  \
    X(wiSettingsNotYet)                                                                                      \
    X(installTitle)                                                                                          \
    X(installHtmlCode)                                                                                       \
    X(installHtmlHint)                                                                                       \
    X(installCopy)                                                                                           \
    X(installExtensions)                                                                                     \
    X(installExtensionsHint)                                                                                 \
    X(installSpecialPage)                                                                                    \
    X(installSpecialPageHint)                                                                                \
    X(installOpenPage)                                                                                       \
    X(installOk)                                                                                             \
    X(installDownloadPlugin)                                                                                 \
    X(installClose)                                                                                          \
    X(installWordpressSteps)                                                                                 \
    X(wiDeleteTitle)                                                                                         \
    X(wiDeleteInProgress)                                                                                    \
    X(wiDeleteFailed)

namespace nuvaro {

// The console's screen texts. Every screen text exists in Persian and in English; screens ask the set in
// force and never hold literal text of their own.
class AppLocalizations {
public:
    // lookupAppLocalizations hands out a concrete set as unique_ptr<AppLocalizations>, so the set
    // is destroyed through a base pointer. Without a virtual destructor that deletion would be
    // undefined behaviour.
    virtual ~AppLocalizations() = default;

    // "fa" or "en"; any other code throws std::invalid_argument naming it.
    static std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString &code);

    // Not part of NUVARO_TEXT_KEYS, so NUVARO_OVERRIDE_TEXT does not declare it. A text set has to
    // write this override by hand; if it does not, the set stays abstract and the make_unique call
    // in lookupAppLocalizations fails to compile.
    virtual QString localeName() const = 0;
    // Persian is written from right to left and English from left to right, so the layout
    // direction goes with the language and is asked of the set. Like localeName, it stands outside
    // the macro list and needs an override written by hand in each set.
    virtual bool isRightToLeft() const = 0;

// Turns one name of the list into one pure virtual getter: copyButton becomes "virtual QString
// copyButton() const = 0;". The semicolon has to be inside the macro, because the entries of the
// list are separated by nothing but spaces; without it the declarations would run into each other.
// The "= 0" is what makes the compiler reject a text set that leaves out an override.
#define NUVARO_DECLARE_TEXT(name) virtual QString name() const = 0;
    // Expands to one declaration for each name in the list, all on this one line, so a compiler
    // error about a wrong entry may point here as well as at the list. A name entered twice would
    // declare the same member twice and not compile. The helper macro is undefined straight after,
    // which keeps it out of the files that include this header, while NUVARO_TEXT_KEYS and
    // NUVARO_OVERRIDE_TEXT stay defined for the text sets. A change to the list alters the class
    // itself, so whatever includes this header has to be rebuilt.
    NUVARO_TEXT_KEYS(NUVARO_DECLARE_TEXT)
#undef NUVARO_DECLARE_TEXT
};

} // namespace nuvaro

// Declares, in a text set, the definition of every text.
#define NUVARO_OVERRIDE_TEXT(name) QString name() const override;
