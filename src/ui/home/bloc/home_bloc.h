#pragma once

#include "core/bloc.h"
#include "core/sound_player.h"
#include "data/m_stream.h"
#include "data/source/envelope.h"
#include "stream/retry_timer.h"
#include "stream/stream_socket.h"
#include "ui/home/bloc/attention_stream.h"
#include "ui/home/bloc/colleague_activity.h"
#include "ui/home/bloc/event_time_filter.h"
#include "ui/home/bloc/holder_answers.h"
#include "ui/home/bloc/home_event.h"
#include "ui/home/bloc/home_notices.h"
#include "ui/home/bloc/home_state.h"
#include "ui/home/bloc/online_stream.h"
#include "ui/home/bloc/outbox.h"
#include "ui/home/last_message.h"
#include "ui/home/presence_list.h"

#include <QHash>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

namespace nuvaro {

// These types appear below only as references and pointers, so a declaration is enough. Code that
// calls into a repository or the listeners must include the full header itself.
class AppContext;
class AppRepository;
class OperatorRepository;
class StreamStatus;
class ViListListeners;
class VisitorRepository;
class WidgetRepository;

// The heart of the live inbox: loads the operator's working data, holds the one live connection, turns
// every stream event into store updates and sounds, keeps the presence list, announces the operator's own
// presence, and carries which conversation is open or being moved.
class HomeBloc : public Bloc<HomeEvent, HomeState> {
public:
    struct Repositories {
        OperatorRepository &operators;
        WidgetRepository &widgets;
        VisitorRepository &visitors;
        AppRepository &app;
    };
    // What the holder needs from the machine; tests hand in scripted sockets, silent players and a clock.
    struct Platform {
        // The envelope and the base address have to be given at construction. The other members
        // start null, empty or at their defaults and are filled in by name afterwards.
        Platform(Envelope cipher, QUrl base)
            : envelope(std::move(cipher))
            , serviceBaseAddress(std::move(base)) {}

        Envelope envelope;
        QUrl serviceBaseAddress;
        ViListListeners *listeners = nullptr;
        StreamStatus *streamStatus = nullptr;
        // The delay before retry n of work that failed (the catch-up, unsent messages); the stream's
        // back-off when unset.
        RetryTimer::Delay retryDelay;
        // How long the service may take to answer a join before it is asked again.
        int joinAnswerMs = 5000;
        std::function<std::unique_ptr<StreamSocket>()> makeSocket;
        std::function<std::unique_ptr<SoundPlayer>()> makeSoundPlayer;
        std::function<qint64()> now;      // milliseconds since the epoch
        std::function<void()> restartApp; // rebuilds the window, as after signing out
        std::function<void()>
            groupStoreWrites; // lets the writes until the event loop is idle share one commit
        int restartDelayMs = 1000;
        // A refusal of the operator's record or memberships at start is asked again after each of these
        // waits (about ten seconds in all) before it signs out or tells that there is no widget.
        QList<int> startRetryWaitsMs = {500, 1000, 2000, 3000, 3500};
        std::function<QCoro::Task<>(int ms)> sleep; // waits that many milliseconds
    };

    HomeBloc(Repositories repositories, Platform platform, ConnectionNotice *notice = nullptr);
    ~HomeBloc() override;

    // The holder over the app's own repositories, socket, players and store.
    static std::shared_ptr<HomeBloc> create(AppContext &context, std::function<void()> restartApp);
    static Repositories repositoriesOf(AppContext &context);
    static Platform platformOf(AppContext &context, std::function<void()> restartApp);

    static constexpr int kLoopIntervalMs = 2000;
    static constexpr qint64 kPresenceIntervalMs = 7000;
    static constexpr qint64 kTypingForcesPresenceMs = 3000;
    static constexpr qint64 kTypingShownMs = 5000;
    static inline const QString kSeparator = LastMessage::kSeparator;

    // Routines the screens and tests reach.
    void connect();
    void loop();
    void loopPass();
    bool checkLastVisit(const Visitor &visitor) const;
    bool checkOnlineIdsIsChanged() const { return m_onlineList.checkOnlineIdsIsChanged(); }
    QCoro::Task<> onStram(MStream event);
    QUrl soundAddress(int number) const;

    const std::optional<Operator> &op() const { return m_op; }
    const QList<Di> &di() const { return m_di; }
    const QList<Di> &partners() const { return m_partners; }
    const QString &widgetFilter() const { return m_widgetFilter; }
    qint64 lastEventTime() const { return m_eventTimes.last(); }
    const std::optional<Visitor> &selectedVisitor() const { return m_selectedVisitor; }
    const std::optional<Visitor> &movingVisitor() const { return m_movingVisitor; }
    const std::optional<QString> &moveCode() const { return m_moveCode; }
    const PresenceList &onlineList() const { return m_onlineList; }
    OnlineStream *onlineStream() const { return m_onlineStream.get(); }
    AttentionStream *attention() const { return m_attention.get(); }
    ColleagueActivity *colleagueActivity() const { return m_colleagues.get(); }
    HomeNotices *notices() const { return m_notices.get(); }
    bool conversationListFailed() const { return m_conversationListFailed; }
    const QList<MWidget> &widgets() const { return m_widgets; }
    const QList<HelpQustion> &helpQuestions() const { return m_helpQuestions; }
    const QList<WidgetCredit> &widgetCredits() const { return m_widgetCredits; }
    bool isCreator() const { return m_isCreator; }
    StreamSocket *socket() const { return m_socket.get(); }
    QStringList rooms() const { return m_rooms; }
    bool isLooping() const { return m_loop.isActive(); }
    int droppedOutOfScope() const { return m_droppedOutOfScope; }
    bool isCatchingUp() const { return m_catchingUp; }

protected:
    // The coroutines here take their arguments by value because the coroutine frame must own them:
    // a reference could dangle once the caller moves on during a suspension. A plain method that
    // takes a const reference needs the same change if it becomes a coroutine.
    QCoro::Task<> handle(HomeEvent event) override;
    void onClose() override;

private:
    QCoro::Task<> load(HomeLoad event);
    QCoro::Task<> loadMemberships();
    QCoro::Task<> loadWidgets();
    QCoro::Task<std::optional<MWidget>> readWidget(QString widgetAu);
    QCoro::Task<> loadHelpQuestions();
    QCoro::Task<> reloadContent();
    QCoro::Task<> fetchQuickReplies(QString widgetAu);
    QCoro::Task<std::optional<Operator>> readOperator(QString au);
    QCoro::Task<std::optional<QList<Di>>> readMemberships(QString au);
    QCoro::Task<> readConversationList();
    // The list lacks what the service holds (its read failed, or a conversation's visitor could not be
    // fetched): the operator is told and may read it again.
    void noteConversationListFailed();
    void noteConversationListRead();
    QCoro::Task<> selectVisitor(HomeVisitorSelected event);
    QCoro::Task<> openPartnerChat(QString partnerAu);
    void chatMoved(const HomeOnChatMoved &event);
    void cancelMove();
    void chatClosed();

    void onSocketMessage(const Json &payload);
    void watchJoins();
    void onConnected();
    void onDisconnected(const QString &reason);
    void join();
    void onJoined(int connection, const Json &answer);
    void startCatchUp();
    QCoro::Task<> catchUpAttempt(int connection);
    QCoro::Task<bool> catchUpAfterReconnect();
    void resendUnsent();
    QCoro::Task<> outboxPass();
    QCoro::Task<> answerFromOutside(HomeAnswerFromOutside event);
    QCoro::Task<> onMessage(MStream event);
    QCoro::Task<> onOnline(MStream event);
    QCoro::Task<> onVisitorPresence(MStream event, Json presence);
    void onOperatorPresence(const MStream &event, const Json &presence);
    void onVisitorChanged(const MStream &event);
    QCoro::Task<> onToAllMessage();
    bool inScope(const Message &message, const QString &visitorAu) const;
    void playNewMessageSound(const Message &message, const Visitor &visitor);
    bool onMeOrWaiting(const Visitor &visitor);

    void sharePresence(qint64 now);
    void registerPushToken();
    void publishOnlineList();
    void emitShowApp(std::optional<Visitor> open, const QString &mode = QStringLiteral("normal"),
                     const QString &movingWidgetAu = QString());
    QString nowText() const;
    QStringList widgetAus() const;
    QStringList composeRooms() const;
    // What stream events may touch: the operator's widgets and the partners' operator chats.
    void refreshScope();
    bool isPartner(const QString &au) const;
    bool isMoveCandidate(const QString &au) const;
    QString ownAu() const;

    Repositories m_repositories;
    Platform m_platform;

    std::optional<Operator> m_op;
    std::unique_ptr<StreamSocket> m_socket;
    QList<Di> m_di;
    QList<Di> m_partners;
    QHash<QString, QList<Di>> m_widgetMembers; // widget au -> its memberships
    QList<Di> m_moveCandidates;
    QString m_browserId;
    QString m_widgetFilter = QStringLiteral("All");
    EventTimeFilter m_eventTimes;
    std::optional<Visitor> m_selectedVisitor;
    std::optional<Visitor> m_movingVisitor;
    std::optional<QString> m_moveCode;
    QString m_fetchingVisitorAu;
    PresenceList m_onlineList;
    std::unique_ptr<OnlineStream> m_onlineStream;
    std::unique_ptr<AttentionStream> m_attention = std::make_unique<AttentionStream>();
    std::unique_ptr<ColleagueActivity> m_colleagues;
    std::unique_ptr<HomeNotices> m_notices = std::make_unique<HomeNotices>();
    bool m_conversationListFailed = false;
    QList<MWidget> m_widgets;
    HolderAnswers m_holderAnswers;
    QList<HelpQustion> m_helpQuestions;
    QList<WidgetCredit> m_widgetCredits;
    bool m_isCreator = false;
    qint64 m_imOnlineLastSendTime = 0;
    std::unique_ptr<SoundPlayer> m_newMessagePlayer;
    std::unique_ptr<SoundPlayer> m_visitorOnlinePlayer;
    std::unique_ptr<SoundPlayer> m_conversationPlayer;

    QStringList m_rooms;
    // Members are destroyed in reverse order, so the timer goes before the players, the socket and
    // the platform callbacks declared above it.
    QTimer m_loop;
    int m_droppedOutOfScope = 0;
    QSet<QString> m_scopeWidgets;
    QSet<QString> m_scopeChannels;

    int m_connection = 0; // counts the socket's connections, so work of one that ended stops
    QTimer m_joinWatch;
    bool m_joinsAnswered = false; // the service answers joins
    int m_joinedConnection = 0;   // the last connection whose rooms are joined
    bool m_catchingUp = false;
    RetryTimer m_catchUpRetry;
    Outbox m_outbox;
    RetryTimer m_outboxRetry;
};

} // namespace nuvaro
