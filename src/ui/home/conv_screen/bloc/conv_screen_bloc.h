#pragma once

#include "core/bloc.h"
#include "ui/home/conv_screen/bloc/conv_screen_event.h"
#include "ui/home/conv_screen/bloc/conv_screen_state.h"
#include "ui/screen_repositories.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace nuvaro {

class AppContext;
class OnlineStream;
class OperatorRepository;
class ViListListeners;
class VisitorRepository;
class WidgetRepository;

// The state holder of the conversation list: follows the stored conversations and the presence list,
// keeps the unread marks, and turns the list's actions into repository calls.
class ConvScreenBloc : public Bloc<ConvScreenEvent, ConvScreenState> {
public:
    using Repositories = ScreenRepositories;
    struct Platform {
        QPointer<ViListListeners> listeners;
        // The app's current list holder: a new one that loads replaces and closes the one before.
        std::weak_ptr<ConvScreenBloc> *current = nullptr;
        QPointer<OnlineStream> onlineStream;
        std::function<qint64()> now; // milliseconds since the epoch
        int jobIntervalMs = 1000;    // the list follows the store at most this often
        int pauseMs = 1000;          // the store's jobs rest this long after each change is taken in
    };

    static inline const QString kJobTag = QStringLiteral("convScreen");
    // "Close All" ends each conversation in every department.
    static inline const QString kCloseAllTeams = QStringLiteral("allDelete");

    ConvScreenBloc(Repositories repositories, Platform platform, ConnectionNotice *notice = nullptr);
    ~ConvScreenBloc() override;

    static std::shared_ptr<ConvScreenBloc> create(AppContext &context, OnlineStream *onlineStream);

    // Widgets the inbox already holds; the list fetches them only when it has none.
    void seedWidgets(const QList<MWidget> &widgets) { m_widgets = widgets; }
    const QString &enableCode() const { return m_enableCode; }
    bool moveMode() const { return m_moveMode; }
    const ConversationIndex &conversations() const { return *m_index; }
    // The job the store's listeners run on every change of the stored conversations.
    void runJob();

protected:
    QCoro::Task<> handle(ConvScreenEvent event) override;
    void onClose() override;

private:
    QCoro::Task<> loadAll(ConvScreenLoadAll event);
    QCoro::Task<> newChange();
    void newChangeSeen(const ConvScreenNewChangeSeen &event);
    QCoro::Task<> closeList(QList<Visitor> visitors);
    QCoro::Task<> loadVisits();
    QCoro::Task<> newChangeOnOp();
    QCoro::Task<> fetchWidgets();
    void subscribe();
    void onPresence(const OnlineEntries &entries);
    void readStore(ConversationIndex::UnreadRule rule);
    void applyRules();
    void emitUpdate(std::optional<ConvCloseReport> closeReport = std::nullopt);
    QList<Visitor> onlineVisitors() const;
    bool isCurrent() const;
    void resumeJobs();

    Repositories m_repositories;
    Platform m_platform;
    std::optional<Operator> m_op;
    QList<Di> m_di;
    QString m_enableCode = QStringLiteral("All");
    QString m_browserId;
    QList<MWidget> m_widgets;
    bool m_moveMode = false;
    qint64 m_lastJobTime = 0;
    std::optional<Visitor> m_selectedVisitor;
    QMetaObject::Connection m_subscription;
    OnlineEntries m_presence;
    std::optional<QList<Visitor>> m_visits;
    bool m_visitsFailed = false;
    bool m_visitsRequested = false;
    std::shared_ptr<ConversationIndex> m_index;
    qint64 m_storeRevision = 0;
    bool m_pausedJobs = false;
    QTimer m_catchUp; // a change the throttle held back is taken in when the interval ends
    QTimer m_pause;   // the store's jobs rest until it fires
};

} // namespace nuvaro
