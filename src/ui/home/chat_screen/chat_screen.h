#pragma once

#include "data/help_qustion.h"
#include "data/m_widget.h"
#include "data/operator.h"
#include "data/visitor.h"
#include "ui/home/bloc/home_state.h"
#include "ui/home/chat_screen/bloc/chat_screen_state.h"
#include "ui/home/chat_screen/chat_suggestions.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace nuvaro {

class ActivityIndicator;
class ChatAttachmentPreview;
struct ChatAttachment;
class ChatInputField;
class ChatMessageModel;
class ChatMessageView;
class ChatScreenBloc;
class ChatTeamStrip;
class ColleagueActivity;
class ColleagueAwareness;
class EmojiPanel;
class UiContext;
class VoicePlayback;
class VoiceRecorder;

// The chat of one conversation: its messages, departments, the reply and edit banner, and the field with
// its suggestions, emoji, attachments and voice recording.
class ChatScreen : public QWidget {
    Q_OBJECT
public:
    using Result = std::function<void(const QString &action, const QString &value)>;
    struct Setup {
        Visitor visitor;
        Result result;
        Operator op;
        bool dark = false;
        QList<MWidget> widgets;
        QList<HelpQustion> helpQuestions;
        QList<WidgetCredit> widgetCredits;
        bool wide = true; // the wide layout: the chat is a column beside the list
        QPointer<ColleagueActivity> colleagues; // what fellow operators do; none shows nothing of them
    };

    // `load`: false builds the screen without a state holder's load (the gallery draws given states).
    // `bloc`: a state holder of the caller's own (tests hand in one over fakes); none makes the app's one.
    ChatScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true,
               std::shared_ptr<ChatScreenBloc> bloc = nullptr);
    ~ChatScreen() override;

    ChatScreenBloc &bloc() const { return *m_bloc; }
    const Visitor &visitor() const { return m_setup.visitor; }
    void showState(const ChatScreenState &state);

    ChatMessageView *messageView() const { return m_view; }
    ChatMessageModel *messageModel() const { return m_model; }
    ChatInputField *field() const { return m_field; }
    // Puts the keyboard in the reply field, taking it from wherever it was: for acts that mean "answer".
    void focusReply();
    // Shows the conversation at that message, drawn on a tint: now, or as soon as its messages are read.
    void revealMessage(const QString &messageId);
    QListWidget *suggestionList() const { return m_suggestions; }
    ChatTeamStrip *teamStrip() const { return m_teams; }
    QToolButton *menuButton() const { return m_menuButton; }
    QToolButton *attachButton() const { return m_attachButton; }
    QToolButton *micButton() const { return m_micButton; }
    // The line of a file or voice message that was not sent, with "Send again".
    QWidget *uploadFailedLine() const { return m_uploadFailed; }
    QWidget *emojiPanel() const;
    bool showsPlaceholder() const;
    bool showsLoading() const;

    // What the attach button does once a file is chosen: checks the upload limit, then sends.
    void offerFile(const QString &name, const QByteArray &bytes);
    // Pasted or dropped: shown in the preview above the field, and sent only when the operator says so.
    void offerFiles(const QStringList &paths);
    void offerPicture(const QImage &picture);
    ChatAttachmentPreview *attachmentPreview() const { return m_preview; }
    // The upload limit of the visitor's widget in megabytes; none when nothing limits it.
    std::optional<qint64> uploadLimitMb() const;
    void sendField();
    void openEmojiPanel(bool open);
    void startRecording();
    void stopRecording(bool send);
    // Draws the field as while recording, without a recorder (the gallery's picture of it).
    void showRecordingLook(bool recording);
    // The visitor's data changed elsewhere (the visitor information saved a new name).
    void showVisitorName(const Visitor &visitor);
    // The help center's articles were read again (one was just made): the suggestions offer them at once.
    void showHelpQuestions(const QList<HelpQustion> &questions);
    QPushButton *nameButton() const { return m_nameButton; }
    // "Sara is viewing" in the header, and the warning above the field while a colleague types here.
    QLabel *colleagueLine() const { return m_colleagueLine; }
    QLabel *colleagueWarning() const { return m_colleagueWarning; }
    ColleagueAwareness *colleagueAwareness() const { return m_colleagueAwareness; }

Q_SIGNALS:
    void noticeShown(const QString &text);
    void messageSent(const nuvaro::Message &message);
    // The name in the header was pressed on the narrow layout: the visitor information opens as a page.
    void infoRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildHeader(QWidget *page);
    void buildInput(QWidget *page);
    void onState();
    void showLoading();
    void drawMessages(const ChatScreenShowMessages &state);
    void sayRefusal(ChatRefusal refused);
    // followNewest false keeps the rows asked for, even with the reader at the newest message.
    void drawRows(bool followNewest = true);
    void drawRevealed();
    void drawBanner(const ChatScreenShowMessages &state);
    void tellUnstoredChange(const ChatScreenShowMessages &state);
    void focusOnNewReply(const ChatScreenShowMessages &state);
    void drawInputState(const ChatScreenShowMessages &state);
    void updateLook();
    void onFieldChanged();
    void refreshSuggestions();
    void sendSuggestion(const ChatSuggestion &suggestion);
    // The small button of a quick reply: its content goes into the field to be edited, not sent.
    void fillFromSuggestion(const ChatSuggestion &suggestion);
    QWidget *fillButtonRow(const ChatSuggestion &suggestion);
    void sendText(const QString &type, const QString &data);
    void showNotice(const QString &text);
    void attach();
    void offerAttachments(const QList<ChatAttachment> &attachments);
    void uploadFile(const QString &name, const QByteArray &bytes);
    void openMessageMenu(const QString &key, const QPoint &at);
    void openFile(const QString &key);
    void openArticle(const QString &key);
    void editLastOwnMessage();
    void showMenu();
    void closeOnAllTeams();
    void block();
    bool askFirst(const QString &title, const QString &question, const QString &act);
    QString shownName() const;
    int teamCount() const;
    void escape();
    std::optional<Message> messageByKey(const QString &key) const;
    QList<HelpQustion> widgetArticles() const;
    int maxBubble() const;

    UiContext &m_context;
    Setup m_setup;
    std::shared_ptr<ChatScreenBloc> m_bloc;
    std::optional<ChatScreenShowMessages> m_shown;
    bool m_editTextApplied = false;
    // The message whose reply already took the focus, so that a later drawing leaves the focus alone.
    std::optional<QString> m_replyFocusedFor;
    int m_unstoredShown = 0; // the serial of the last unstored edit or deletion told to the operator
    int m_rowLimit = 150; // the newest rows drawn; grows as the operator scrolls up
    QString m_revealPending; // the message to show once the list holds it
    bool m_ignoreFieldChange = false;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    QPushButton *m_nameButton = nullptr;
    QLabel *m_colleagueLine = nullptr;
    QLabel *m_colleagueWarning = nullptr;
    ColleagueAwareness *m_colleagueAwareness = nullptr;
    QToolButton *m_menuButton = nullptr;
    ActivityIndicator *m_headerBusy = nullptr;
    ChatTeamStrip *m_teams;
    QStackedWidget *m_listPages;
    QWidget *m_placeholder;
    ChatMessageModel *m_model;
    ChatMessageView *m_view;
    QWidget *m_typing;
    QLabel *m_typingText;
    QWidget *m_uploadFailed;
    QLabel *m_uploadFailedText;
    QLabel *m_notice;
    QWidget *m_banner;
    QLabel *m_bannerTitle;
    QLabel *m_bannerText;
    QWidget *m_botButtons;
    QListWidget *m_suggestions;
    QList<ChatSuggestion> m_suggested;
    ChatAttachmentPreview *m_preview;
    QStackedWidget *m_fieldPages;
    ChatInputField *m_field;
    QLabel *m_fieldState;
    QToolButton *m_emojiButton;
    ActivityIndicator *m_emojiBusy;
    QToolButton *m_sendButton;
    QToolButton *m_micButton;
    QToolButton *m_attachButton;
    EmojiPanel *m_emoji = nullptr;
    VoicePlayback *m_playback;
    VoiceRecorder *m_recorder = nullptr;
    bool m_recording = false;
};

} // namespace nuvaro
