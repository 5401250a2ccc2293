#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "data/operator.h"
#include "ui/home/chat_screen/bloc/chat_screen_event.h"
#include "ui/home/chat_screen/bloc/chat_screen_state.h"
#include "ui/screen_repositories.h"

#include <QMetaObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>

namespace nuvaro {

class AppContext;
class BoxBase;
class OperatorRepository;
class StreamStatus;
class ViListListeners;
class VisitorRepository;
class WidgetRepository;
template <class T>
class Box;

// The state holder of one open conversation: its messages, its department tabs with their unseen marks,
// and everything the operator sends into it. One is current in the app at a time.
class ChatScreenBloc : public Bloc<ChatScreenEvent, ChatScreenState> {
public:
    using Repositories = ScreenRepositories;
    struct Platform {
        QPointer<ViListListeners> listeners;
        std::weak_ptr<ChatScreenBloc> *current = nullptr;
        // Texts the service did not take are sent again when the stream comes back.
        QPointer<StreamStatus> streamStatus;
        std::function<qint64()> now; // milliseconds since the epoch
        int closeSideDelayMs = 300;
        int botArticleDelayMs = 2000;
    };

    static inline const QString kJobTag = QStringLiteral("chatScreen");
    static inline const QString kAllTeams = QStringLiteral("allDelete");

    ChatScreenBloc(Repositories repositories, QList<MWidget> widgets, Platform platform,
                   ConnectionNotice *notice = nullptr);
    ~ChatScreenBloc() override;

    static std::shared_ptr<ChatScreenBloc> create(AppContext &context, QList<MWidget> widgets);

    const std::optional<Visitor> &visitor() const { return m_visitor; }
    const QString &channel() const { return m_channel; }
    const QList<Team> &teams() const { return m_teams; }
    const Team &team() const { return m_team; }
    const QMap<QString, bool> &teamSeen() const { return m_teamSeen; }
    bool isOperatorChat() const { return m_isOperatorChat; }
    // The emoji the operator picked last, most recent first; kept for the next chat and the next start.
    QStringList emojiRecents();
    void saveEmojiRecents(const QStringList &recents);
    // Candidate bot answers; nothing in the console finds them yet, so whoever does hands them in here.
    void setBotResponses(QList<ChatBotResponse> responses) { m_botResponses = std::move(responses); }

protected:
    QCoro::Task<> handle(ChatScreenEvent event) override;
    void onClose() override;

private:
    QCoro::Task<> load(ChatScreenLoad event);
    QCoro::Task<> fetchOncePerStart();
    void reload();
    QCoro::Task<> newMessage();
    void changeTeam(const Team &team);
    QCoro::Task<> sendMessage(Message message);
    // What the service made of a send. `NotTaken`: refused or lost on the way, the draft (if any) waits to
    // be sent again; `Ended`: the chat ends (no charge left) or went meanwhile. `stored` is the service's
    // copy of a text, none for the other kinds.
    struct Delivery {
        enum class Outcome { Taken, NotTaken, Ended };
        Outcome outcome = Outcome::Ended;
        std::optional<Message> stored;
        bool taken() const { return outcome == Outcome::Taken; }
    };
    void keepUnstoredChange(const Message &sent, const std::optional<Message> &edited);
    QCoro::Task<Delivery> deliver(Message message);
    QCoro::Task<> sendFile(ChatScreenSendFile event);
    QCoro::Task<> sendVoice(ChatScreenSendVoice event);
    QCoro::Task<> retryMessage(QString id);
    QCoro::Task<> retryUnsent();
    QCoro::Task<> retryUpload();
    QCoro::Task<> closeConversation(bool all);
    // What became of the widget's closing message: none to send, taken, waiting among the unsent, or the
    // chat ended meanwhile.
    enum class ClosingSend { None, Sent, Waits, Ended };
    QCoro::Task<ClosingSend> sendClosingMessage();
    QCoro::Task<std::optional<MWidget>> freshWidget();
    QCoro::Task<> block();
    QCoro::Task<> botResponseClicked(MDialog dialog);
    void closeSide(bool noCharge);
    void closeScreen();

    void openChannelBox();
    void dropChannelBox();
    void queueNewMessage();
    enum class Marks { Choose, KeepTeam };
    bool computeMarks(Marks mode);
    void markRead();
    // The message store as it was when the conversation was last marked read: its size and last key.
    using StoreMark = std::pair<qint64, qint64>;
    StoreMark storeMark() const;
    bool messagesChangedSinceRead() const;
    void lookAt(const Team &team);
    QString lookKey(const QString &teamCode) const;
    void emitMessages(ChatRefusal refused = ChatRefusal::None);
    void endConversation(bool closingMessageWaits = false);
    bool isCurrent() const;
    QString widgetAu() const;
    void updateVisitorAfterSend(const Message &sent);
    Visitor storedVisitor() const;
    void leaveModes();

    Repositories m_repositories;
    QList<MWidget> m_widgets;
    Platform m_platform;

    std::optional<Visitor> m_visitor;
    Operator m_operator;
    QString m_channel;
    Box<Message> *m_channelBox = nullptr;
    QMetaObject::Connection m_boxConnection;
    QMetaObject::Connection m_streamConnection;
    bool m_newMessageQueued = false;
    qint64 m_appStartedTime = 0;
    QList<Di> m_wiOperators;
    std::optional<MWidget> m_widget;
    QList<Team> m_teams;
    Team m_team;
    QMap<QString, bool> m_teamSeen;
    bool m_isOperatorChat = false;
    StoreMark m_readAt{-1, -1};
    bool m_replyMode = false;
    bool m_editMode = false;
    std::optional<Message> m_replyOn;
    bool m_uploading = false;
    bool m_botPanelHidden = false;
    QList<ChatBotResponse> m_botResponses;
    struct PendingUpload {
        bool voice = false;
        QByteArray bytes;
        QString name;
        qint64 size = 0;
    };
    std::optional<PendingUpload> m_failedUpload;
    std::optional<ChatUnstoredChange> m_unstored;
    bool m_closingMessageGone = false; // handed to the send once; a close tried again does not repeat it
};

} // namespace nuvaro
