#pragma once

#include "data/di.h"
#include "data/operator.h"
#include "ui/home/bloc/home_state.h"
#include "ui/home/bloc/online_stream.h"
#include "ui/home/conv_screen/bloc/conv_screen_state.h"
#include "ui/home/waiting_reminder.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QStackedLayout;
class QStackedWidget;
class QStyledItemDelegate;
class QToolButton;
class QVBoxLayout;

namespace nuvaro {

class AvailabilityMark;
class ChoiceBar;
class ColleagueActivity;
class ConvScreenBloc;
class ConversationRowsModel;
class ConversationSearchProxy;
class PartnerListModel;
class RetryPanel;
class SegmentListModel;
class UiContext;
class VisitorListModel;

// The conversation list: the left column of the wide inbox, or the whole narrow one. Tabs for the chats,
// the archive, the online visitors and the partner operators; the operator's menu, the widget filter,
// search and keyboard triage.
class ConvScreen : public QWidget {
    Q_OBJECT
public:
    enum Tab { ChatTab = 0, ArchiveTab, OnlineTab, PartnersTab };

    // What the home screen hands down, in the order it is given.
    struct Routines {
        std::function<void()> cancelMove;
        std::function<void(bool dark)> darkChanged;
        std::function<void(const QString &au, const QString &widgetAu)> select;
        std::function<void(const QString &filter)> filterChanged;
        std::function<void()> retryList; // reads the conversation list again after it failed
        std::function<void()> followDesktop; // gives the colours back to the desktop's scheme
        std::function<void()> searchHistory; // searches every stored message of every conversation
    };
    struct Setup {
        bool dark = false;
        QList<Di> di;
        QString filter = QStringLiteral("All");
        bool isCreator = false;
        QString mode = QStringLiteral("normal"); // "normal", "partners" or "chat"
        QPointer<OnlineStream> onlineStream;
        Operator op;
        QList<Di> partners;
        QList<Di> moveCandidates; // the partners a moved chat can go to, in the order they are offered
        bool followsDesktop = false;
        QPointer<ColleagueActivity> colleagues; // puts a colleague's face on the rows they have open

        // What the loaded inbox hands down.
        static Setup fromInbox(const HomeShowApp &state, const QString &filter);
    };

    static inline const QString kSegmentKey = QStringLiteral("current_segment");
    static inline const QString kArchiveSegmentKey = QStringLiteral("archive_current_segment");
    static inline const QString kTabKey = QStringLiteral("tab_current_segment");

    ConvScreen(UiContext &context, Routines routines, Setup setup, QWidget *parent = nullptr,
               std::shared_ptr<ConvScreenBloc> bloc = nullptr);
    ~ConvScreen() override;

    // A later state of the home screen: partners, memberships and the mode may have changed.
    void update(Setup setup);

    ConvScreenBloc &bloc() const { return *m_bloc; }
    int currentTab() const;
    int currentSegment() const;
    QListView *currentList() const;
    // The rows the shown list draws (the search narrows them).
    QAbstractItemModel *shownModel() const;
    int unanswered() const { return m_unanswered; }
    bool isLoading() const;
    bool searchOpen() const;
    QLineEdit *searchField() const { return m_search; }
    QLabel *noResults() const { return m_noResults; }
    QToolButton *operatorButton() const { return m_operatorButton; }
    QToolButton *filterButton() const { return m_filterButton; }
    QToolButton *listButton() const { return m_listButton; }
    AvailabilityMark *availabilityMark() const { return m_availability; }
    ChoiceBar *tabs() const { return m_tabs; }
    ChoiceBar *chatSegments() const { return m_chatSegments; }
    ChoiceBar *archiveSegments() const { return m_archiveSegments; }
    QPushButton *cancelMoveButton() const { return m_cancelMove; }
    QMenu *operatorMenu() const { return m_operatorMenu; }
    QMenu *filterMenu() const { return m_filterMenu; }
    QMenu *listMenu() const { return m_listMenu; }

    void showTab(int tab);
    void showSegment(int segment);
    void openSearch();
    void closeSearch();
    // Moves to the previous (-1) or next (+1) conversation of the shown list and opens it.
    void openNeighbour(int step);
    void openRow(int row);
    void closeAll();
    // Takes conversations when the operator did not, and stops when they did.
    void changeAvailability();
    // Says that the conversation list could not be read, with a way to ask again, until it is read.
    void showListFailed(bool failed);
    QWidget *listFailedNotice() const { return m_listFailed; }
    // Stands in the Visits segment for a list that could not be read.
    RetryPanel *visitsRetryPanel() const { return m_visitsFailed; }

Q_SIGNALS:
    // The sum of the "Me" and "Waiting" counts changed.
    void unansweredChanged(int count);
    // The conversations in Waiting, told on every change of the list.
    void waitingChanged(const QList<nuvaro::WaitingReminder::Waiting> &waiting);
    // A widget's settings or the app settings, opened from the operator menu, have closed: what the inbox
    // shows and plays may have changed.
    void settingsClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildSearchBar();
    QWidget *buildListFailedNotice();
    QWidget *buildChatPage();
    QWidget *buildArchivePage();
    void drawVisitsFailure();
    QWidget *buildOnlinePage();
    QWidget *buildPartnersPage();
    QListView *makeList(QAbstractItemModel *model, QStyledItemDelegate *delegate);
    void buildShortcuts();
    void fillOperatorMenu();
    void fillFilterMenu();
    void fillListMenu();

    void onState();
    void render(const ConvScreenValueUpdate &update);
    void renderHeader();
    void renderMoveMode(bool moveMode);
    void applyPartners();
    void watchColleagues();
    void applyColleagues();
    void chooseFilter(const QString &filter);
    void pointSearchAtShownList();
    void requestVisitsIfShown();
    SegmentListModel *segmentModel(ConvSegment segment) const;
    ConversationRowsModel *rowsModelOf(QListView *list) const;
    QString tabTitle(int tab) const;
    void remember(const QString &key, int value);
    void sayCloseReport(const ConvCloseReport &report);
    QList<WaitingReminder::Waiting> waitingOf(const ConversationIndex &index) const;

    UiContext &m_context;
    Routines m_routines;
    Setup m_setup;
    std::shared_ptr<ConvScreenBloc> m_bloc;
    QPointer<ColleagueActivity> m_watchedColleagues;
    QString m_mode;
    bool m_moveMode = false;
    int m_unanswered = -1;
    bool m_visitsRequested = false;
    std::optional<Operator> m_op;
    QList<MWidget> m_widgets;
    bool m_available = false;

    QStackedLayout *m_stack;
    QWidget *m_loading;
    QWidget *m_content;
    QToolButton *m_operatorButton;
    QLabel *m_title;
    AvailabilityMark *m_availability;
    QToolButton *m_filterButton;
    QToolButton *m_listButton;
    QMenu *m_operatorMenu;
    QMenu *m_filterMenu;
    QMenu *m_listMenu;
    QVBoxLayout *m_contentLayout;
    QWidget *m_listFailedBar = nullptr;
    QWidget *m_listFailed = nullptr;
    QWidget *m_searchBar = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_noResults = nullptr;
    QStackedWidget *m_pages;
    ChoiceBar *m_tabs;
    ChoiceBar *m_chatSegments;
    ChoiceBar *m_archiveSegments;
    QListView *m_chatList;
    QListView *m_archiveList;
    QListView *m_onlineList;
    QLabel *m_onlineEmpty;
    QListView *m_partnerList;
    QPushButton *m_cancelMove;
    std::array<SegmentListModel *, kConvSegmentCount> m_segments{};
    VisitorListModel *m_visits;
    RetryPanel *m_visitsFailed = nullptr;
    bool m_visitsReadFailed = false;
    VisitorListModel *m_online;
    PartnerListModel *m_partners;
    ConversationSearchProxy *m_searchProxy;
    QTimer m_clock; // times like "5 minutes ago" move on by themselves
};

} // namespace nuvaro
