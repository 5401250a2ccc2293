#pragma once

#include "data/message.h"
#include "ui/home/bloc/home_state.h"
#include "ui/home/conv_screen/conv_screen.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QStackedLayout;
class QStackedWidget;

namespace nuvaro {

class ChatInfoScreen;
class ChatScreen;
class HistorySearchScreen;
class HomeBloc;
class IsolatedWidget;
class NeedRefresh;
class PageStack;
class UiContext;

// The signed-in console's main screen: the inbox in three columns on a wide window, or the conversation
// list with the chat opened as a page on a narrow one. It also runs the start-up detours (first step, no
// widget yet, a new widget), and tells the window and the desktop how many conversations wait.
class HomeScreen : public QWidget {
    Q_OBJECT
public:
    // `load`: false builds the screen without asking for the inbox (the gallery draws given states).
    HomeScreen(UiContext &context, bool dark, QWidget *parent = nullptr, bool load = true);
    ~HomeScreen() override;

    HomeBloc &bloc() const { return *m_bloc; }
    ConvScreen *convScreen() const { return m_conv; }
    // "desk", "mobile", "needToRefresh", or "" while the inbox is not shown.
    QString shownLayout() const { return m_shown; }
    NeedRefresh *needRefresh() const { return m_needRefresh; }
    QWidget *chatColumn() const;
    PageStack *narrowStack() const { return m_narrow; }
    QPushButton *retryButton() const { return m_retry; }
    bool navigating() const { return m_navigating; }

    // Draws a state as if the state holder had emitted it.
    void showState(const HomeState &state);
    // The chat's result: "" ends the chat, "move" moves it to the team `value`, "noCharge" says the
    // account has no charge left.
    void chatResult(const QString &action, const QString &value = QString());
    // Opens a conversation as the list does.
    void selectConversation(const QString &au, const QString &widgetAu);
    // Searches every stored message (Ctrl+Shift+F, the operator menu); the one open already comes forward.
    HistorySearchScreen *openHistorySearch();
    // Reminds of conversations left in Waiting (tests move its clock on).
    WaitingReminder *waitingReminder() const { return m_reminder; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void onState();
    void onFailure();
    void showLoading();
    void showInbox(const HomeShowApp &state);
    void showWide(const HomeShowApp &state);
    void showNarrow(const HomeShowApp &state);
    void ensureConvScreen(const HomeShowApp &state);
    void showListState();
    void openChatPage(const Visitor &visitor);
    void revealFoundIn(ChatScreen *chat);
    ChatScreen *makeChat(const HomeShowApp &state, const Visitor &visitor, bool wide);
    void openInfoPage(ChatScreen *chat);
    ChatInfoScreen *makeInfo(const HomeShowApp &state, const Visitor &visitor, bool fromChat);
    void closeChatPage();
    void firstStep(const HomeFirstStep &state);
    void noWidget();
    void newWidget();
    void showPending(const QString &text);
    void restartApp();
    void setUnanswered(int count);
    void notifyAttention(const Visitor &visitor, const Message &message);
    void openFromNotification(const QString &key);
    void answerFromNotification(const QString &key, const QString &text);
    static QString notificationKey(const Visitor &visitor);
    static QString notificationKey(const QString &au, const QString &widgetAu);
    void remindOfWaiting(const WaitingReminder::Waiting &conversation, qint64 waitedMs);
    void readReminderSettings();
    void relayout();

    UiContext &m_context;
    bool m_dark;
    std::shared_ptr<HomeBloc> m_bloc;
    QString m_filter = QStringLiteral("All");
    QString m_shown;
    bool m_navigating = false;
    std::optional<HomeShowApp> m_inbox;

    QStackedLayout *m_stack;
    QWidget *m_loading;
    QLabel *m_loadFailed;
    QPushButton *m_retry;
    QWidget *m_pending = nullptr;
    NeedRefresh *m_needRefresh;
    QPointer<ConvScreen> m_conv;
    QWidget *m_wide = nullptr;
    QStackedWidget *m_chatColumn = nullptr;
    QStackedWidget *m_infoColumn = nullptr;
    QWidget *m_chatPlaceholder = nullptr;
    QPointer<IsolatedWidget> m_chat;
    QPointer<IsolatedWidget> m_info;
    QString m_chatFor;
    PageStack *m_narrow = nullptr;
    QPointer<QWidget> m_chatPage;
    // The chat open now, in either layout, to hand it what the inbox reads again.
    QPointer<ChatScreen> m_openChat;
    WaitingReminder *m_reminder;
    QPointer<HistorySearchScreen> m_historySearch;
    std::optional<std::pair<QString, QString>> m_reveal; // visitor, message: the next chat of that visitor shows it
};

} // namespace nuvaro
