/*
 * Builds the inbox's main screen and connects it to its bloc. User actions become events added to
 * the bloc, and each state that comes back passes through onState() to render(), which refreshes
 * the row models, counts, header and move mode. Four tabs each hold one list view. showTab() and
 * showSegment() decide which model a view shows, and a single search proxy is slipped between the
 * shown view and its model while the search is open. The Setup comes from the owner and is
 * replaced whole by update(), while the operator, widgets and availability come from the bloc's
 * states. The models and the proxy must exist before the pages are built, and the pages before a
 * tab is shown.
 */
#include "ui/home/conv_screen/conv_screen.h"
#include "ui/home/inbox_names.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "core/overloaded.h"
#include "ui/home/colleague_words.h"
#include "ui/home/conv_screen/availability_mark.h"
#include "ui/home/conv_screen/bloc/conv_screen_bloc.h"
#include "ui/home/conv_screen/conversation_item.h"
#include "ui/home/conv_screen/conversation_search_proxy.h"
#include "ui/home/conv_screen/partner_item.h"
#include "ui/home/conv_screen/partner_list_model.h"
#include "ui/home/conv_screen/segment_list_model.h"
#include "ui/home/conv_screen/visitor_list_model.h"
#include "ui/home/new_widget_rule.h"
#include "ui/utils/activity_indicator.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/choice_bar.h"
#include "ui/utils/connection_mark.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/notice_box.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

using inbox::kAllWidgets;
using inbox::kChatMode;
using inbox::kNormalMode;
using inbox::kPartnersMode;
constexpr int kModeSwitchMs = 200;
constexpr int kClockMs = 30000;

QToolButton *headerButton(const QString &icon, const QColor &colour, const QString &name, QWidget *parent) {
    QToolButton *button = iconToolButton(icon, colour, name, 22, parent);
    // With InstantPopup a press opens the menu at once and the button's own action is not
    // triggered, so a header button needs a menu to do anything.
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

// Collects the "au" of the entries whose "t" equals the type. An au that appears in several
// entries is kept once, so the size of the set can serve directly as the count on a tab.
QSet<QString> presentAus(const OnlineEntries &entries, const QString &type) {
    QSet<QString> aus;
    for (const OnlineEntry &entry : entries) {
        if (entry.value(QStringLiteral("t")) == type) aus.insert(entry.value(QStringLiteral("au")));
    }
    return aus;
}

} // namespace

// The filter is passed beside the state, and the colleagues member is not filled here, so a caller
// that wants colleague marks on the rows sets it on the result.
ConvScreen::Setup ConvScreen::Setup::fromInbox(const HomeShowApp &state, const QString &filter) {
    Setup setup;
    setup.dark = state.dark;
    setup.di = state.di;
    setup.filter = filter;
    setup.isCreator = state.isCreator;
    setup.mode = state.mode;
    setup.onlineStream = state.onlineStream;
    setup.op = state.op;
    setup.partners = state.partners;
    setup.moveCandidates = state.moveCandidates;
    setup.followsDesktop = state.followsDesktop;
    return setup;
}

// Members are initialised in the order the class declares them, so m_setup has to stay declared
// before m_bloc and m_mode, which read it here. A bloc that is passed in is used as it is; without
// one the screen creates its own on the setup's online stream.
ConvScreen::ConvScreen(UiContext &context, Routines routines, Setup setup, QWidget *parent,
                       std::shared_ptr<ConvScreenBloc> bloc)
    : QWidget(parent)
    , m_context(context)
    , m_routines(std::move(routines))
    , m_setup(std::move(setup))
    , m_bloc(bloc ? std::move(bloc) : ConvScreenBloc::create(context.app(), m_setup.onlineStream))
    , m_mode(m_setup.mode)
    , m_stack(new QStackedLayout(this)) {
    setObjectName(QStringLiteral("page"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    const QString fileHost = context.app().config().fileHost;
    const AppLocalizations &texts = context.texts();
    // The loop number is both the ConvSegment value and the place in m_segments, which is what
    // lets segmentModel() find a model by a plain cast. Me and Waiting are the two segments that
    // show unread marks, the same two that carry an unanswered count.
    for (int s = 0; s < kConvSegmentCount; ++s) {
        const auto segment = ConvSegment(s);
        const bool showUnread = segment == ConvSegment::Me || segment == ConvSegment::Waiting;
        m_segments[size_t(s)] = new SegmentListModel(
            segment, {showUnread, false, segment == ConvSegment::Waiting}, texts, fileHost, this);
    }
    m_visits = new VisitorListModel(ConversationRowsModel::Look{false, true}, texts, fileHost, this);
    m_online = new VisitorListModel(ConversationRowsModel::Look{false, false}, texts, fileHost, this);
    m_partners = new PartnerListModel(context.app().config().serviceBaseAddress, this);
    m_searchProxy = new ConversationSearchProxy(this);

    // The stack holds two widgets, the spinner and the whole content. The spinner stays in front
    // until the first ConvScreenValueUpdate is rendered.
    m_loading = new QWidget(this);
    auto *loadingLayout = new QVBoxLayout(m_loading);
    loadingLayout->addWidget(new ActivityIndicator(36, m_loading), 0, Qt::AlignCenter);
    m_content = new QWidget(this);
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(buildListFailedNotice());
    // Kept so that buildSearchBar() can insert its bar later, after the rest of the layout is
    // complete.
    m_contentLayout = layout;
    m_pages = new QStackedWidget(m_content);
    // The order of the pages is the order of the tab numbers, and the choices added to m_tabs
    // below follow it too. showTab() passes one number to both, so a page added or moved in one
    // place must be added or moved in the other.
    m_pages->addWidget(buildChatPage());
    m_pages->addWidget(buildArchivePage());
    m_pages->addWidget(buildOnlinePage());
    m_pages->addWidget(buildPartnersPage());
    layout->addWidget(m_pages, 1);
    m_tabs = new ChoiceBar(m_setup.dark, m_content);
    m_tabs->setObjectName(QStringLiteral("convTabs"));
    m_tabs->addChoice(texts.convTabChat(), QStringLiteral("chat_bubble"));
    m_tabs->addChoice(texts.convTabArchive(), QStringLiteral("history"));
    m_tabs->addChoice(texts.convTabOnline(), QStringLiteral("public"));
    m_tabs->addChoice(texts.convTabPartners(), QStringLiteral("group"));
    connect(m_tabs, &ChoiceBar::chosen, this, &ConvScreen::showTab);
    layout->addWidget(m_tabs);
    m_stack->addWidget(m_loading);
    m_stack->addWidget(m_content);

    buildShortcuts();
    // This needs m_partners, m_tabs and the chat segments, so it runs only after all the pages and
    // the tab bar are built.
    applyPartners();
    watchColleagues();
    const InterfaceState &state = context.app().interfaceState();
    // The remembered segments are set before showTab(), which reads them to choose the list's
    // model. A remembered "Other" without any partners is corrected by showSegment(), which falls
    // back to segment 0.
    m_chatSegments->setCurrent(state.restorable(kSegmentKey));
    m_archiveSegments->setCurrent(state.restorable(kArchiveSegmentKey));
    int tab = state.restorable(kTabKey);
    // A mode given in the setup wins over the remembered tab.
    if (m_mode == kPartnersMode) tab = PartnersTab;
    if (m_mode == kChatMode) tab = ChatTab;
    // From here on m_mode only tracks move mode. Were it left at the partners mode, the first
    // render without a move would take it for a move that had just ended and switch to the Chat
    // tab.
    m_mode = kNormalMode;
    showTab(tab);

    // Pictures arrive after they are asked for. The partner rows are painted again, and
    // renderHeader() asks the cache once more for the operator's picture.
    connect(&context.pictures(), &PictureCache::ready, this, [this] {
        m_partnerList->viewport()->update();
        renderHeader();
    });
    m_clock.setInterval(kClockMs);
    // Only the list on the shown tab is repainted, and no data is read or changed.
    connect(&m_clock, &QTimer::timeout, this, [this] {
        if (QListView *list = currentList()) list->viewport()->update();
    });
    m_clock.start();
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &ConvScreen::onState);
    // A bloc that was passed in may already hold a state for which no signal will come, so the
    // present state is drawn once by hand before loading is requested.
    onState();
    m_bloc->add(ConvScreenLoadAll{m_setup.op, m_setup.di, m_setup.filter});
    // Typing and arrows start in the list, not on the first header button.
    currentList()->setFocus(Qt::OtherFocusReason);
    context.inbox = this;
}

ConvScreen::~ConvScreen() {
    // Others may still hold the shared bloc, so releasing the pointer would not be enough to end
    // it; it is closed explicitly.
    m_bloc->close();
}

// ---- Building ------------------------------------------------------------------------------------------

QWidget *ConvScreen::buildHeader() {
    // Called from the constructor once m_content exists, as the header is parented to it. The
    // title, buttons and menus made here are empty shells: renderHeader() fills in the texts and
    // icons, and the menus are filled when they open.
    const Theme theme = Theme::forMode(m_setup.dark);
    const AppLocalizations &texts = m_context.texts();
    auto *header = new QFrame(m_content);
    header->setProperty("role", QStringLiteral("bar"));
    header->setFixedHeight(56);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(4);
    m_operatorButton =
        headerButton(QStringLiteral("account_circle"), theme.mutedText(), texts.convOperatorMenu(), header);
    m_operatorButton->setIconSize({35, 35});
    m_operatorMenu = new QMenu(m_operatorButton);
    m_operatorButton->setMenu(m_operatorMenu);
    // The menu is built again each time it opens, so its entries reflect the operator, widgets and
    // setup of that moment and nothing has to be kept in step in between. The filter and list
    // menus work the same way.
    connect(m_operatorMenu, &QMenu::aboutToShow, this, &ConvScreen::fillOperatorMenu);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    // The bar's 56 hold the title and the connection line whole in either text set's face.
    titles->setContentsMargins(4, 4, 4, 4);
    m_title = new QLabel(header);
    m_title->setProperty("role", QStringLiteral("title"));
    // Whether the operator takes conversations beside the title, and whether new messages can arrive under
    // it: the connection's longer words keep the whole line.
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(6);
    titleRow->addWidget(m_title);
    m_availability = new AvailabilityMark(texts, header);
    connect(m_availability, &QToolButton::clicked, this, &ConvScreen::changeAvailability);
    titleRow->addWidget(m_availability);
    // The stretch takes the spare width, which keeps the availability mark right beside the title
    // however short the title is.
    titleRow->addStretch(1);
    titles->addLayout(titleRow);
    titles->addWidget(new ConnectionMark(m_context.app().streamStatus(), texts, header));
    m_filterButton =
        headerButton(QStringLiteral("all_inbox"), theme.mutedText(), texts.convAllWidgets(), header);
    m_filterButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_filterMenu = new QMenu(m_filterButton);
    m_filterButton->setMenu(m_filterMenu);
    connect(m_filterMenu, &QMenu::aboutToShow, this, &ConvScreen::fillFilterMenu);
    m_listButton = headerButton(QStringLiteral("more_vert"), theme.mutedText(), texts.convListMenu(), header);
    m_listMenu = new QMenu(m_listButton);
    m_listButton->setMenu(m_listMenu);
    connect(m_listMenu, &QMenu::aboutToShow, this, &ConvScreen::fillListMenu);
    row->addWidget(m_operatorButton);
    row->addLayout(titles, 1);
    row->addWidget(m_filterButton);
    row->addWidget(m_listButton);
    return header;
}

// Made on first use: most sessions never search, and its field brings the image codecs with it.
QWidget *ConvScreen::buildSearchBar() {
    // Until this has run, m_searchBar, m_search and m_noResults are null, which is why
    // searchOpen(), closeSearch() and eventFilter() test for them first.
    m_searchBar = new QFrame(m_content);
    m_searchBar->setProperty("role", QStringLiteral("bar"));
    auto *row = new QVBoxLayout(m_searchBar);
    row->setContentsMargins(8, 0, 8, 8);
    row->setSpacing(4);
    m_search = new QLineEdit(m_searchBar);
    m_search->setObjectName(QStringLiteral("conversationSearch"));
    m_search->setPlaceholderText(m_context.texts().convSearchPlaceholder());
    m_search->setAccessibleName(m_context.texts().convSearch());
    const QColor muted = Theme::forMode(m_setup.dark).mutedText();
    // The field's own buttons are named, so a screen reader never meets a nameless one.
    QAction *lens =
        m_search->addAction(materialIcon(QStringLiteral("search"), muted, 18), QLineEdit::LeadingPosition);
    lens->setText(m_context.texts().convSearch());
    QAction *clear =
        m_search->addAction(materialIcon(QStringLiteral("close"), muted, 18), QLineEdit::TrailingPosition);
    clear->setText(m_context.texts().convClearSearch());
    // The field starts empty and textChanged comes only with a change, so the button has to be
    // hidden by hand the first time.
    clear->setVisible(false);
    connect(clear, &QAction::triggered, m_search, &QLineEdit::clear);
    connect(m_search, &QLineEdit::textChanged, clear,
            [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });
    // Escape, Down and Enter in the field are handled by eventFilter(), which closes the search,
    // moves to the list or opens a row.
    m_search->installEventFilter(this);
    // This connection must stay ahead of the one to showNoResults below. Slots run in the order
    // they were connected, so the proxy already has the new needle when the label reads it.
    connect(m_search, &QLineEdit::textChanged, m_searchProxy, &ConversationSearchProxy::setNeedle);
    row->addWidget(m_search);
    // A search that finds nothing in the shown list says so rather than leaving an empty page.
    m_noResults = new QLabel(m_context.texts().convNoResults(), m_searchBar);
    m_noResults->setProperty("role", QStringLiteral("muted"));
    m_noResults->setAlignment(Qt::AlignCenter);
    m_noResults->hide();
    row->addWidget(m_noResults);
    // Both conditions are needed: a list that is simply empty, with nothing typed, is not a failed
    // search.
    auto showNoResults = [this] {
        m_noResults->setVisible(!m_searchProxy->needle().isEmpty() && m_searchProxy->rowCount() == 0);
    };
    // The rows can also change while the needle stays the same, for example when a matching
    // conversation arrives, so the label follows the proxy as well as the field.
    connect(m_searchProxy, &QAbstractItemModel::rowsInserted, this, showNoResults);
    connect(m_searchProxy, &QAbstractItemModel::rowsRemoved, this, showNoResults);
    connect(m_searchProxy, &QAbstractItemModel::modelReset, this, showNoResults);
    connect(m_searchProxy, &QAbstractItemModel::layoutChanged, this, showNoResults);
    // Typing the first letter over a list that is already empty adds and removes no rows, so
    // without this connection none of the model signals would show the label.
    connect(m_search, &QLineEdit::textChanged, this, showNoResults);
    // Index 0 is the header, so the bar goes directly under it and pushes the notice of a failed
    // list down to index 2.
    m_contentLayout->insertWidget(1, m_searchBar);
    return m_searchBar;
}

// A view takes ownership of neither its model nor its delegate: the models belong to the screen
// and the delegates to their page. That is what allows the model to be exchanged freely when the
// segment changes or the search opens.
QListView *ConvScreen::makeList(QAbstractItemModel *model, QStyledItemDelegate *delegate) {
    auto *list = new QListView(m_content);
    list->setModel(model);
    list->setItemDelegate(delegate);
    // The view measures one row and uses that height for all of them, which keeps long lists
    // cheap. A delegate whose rows differ in height would be laid out wrongly.
    list->setUniformItemSizes(true);
    // Without tracking, mouse moves reach the view only while a button is held.
    list->setMouseTracking(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->verticalScrollBar()->setSingleStep(24);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->installEventFilter(this);
    // The row counts in whatever model the view has at that moment, which may be the search proxy;
    // openRow() translates it.
    connect(list, &QListView::clicked, this, [this](const QModelIndex &index) { openRow(index.row()); });
    return list;
}

QWidget *ConvScreen::buildChatPage() {
    const AppLocalizations &texts = m_context.texts();
    auto *page = new QWidget(m_content);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_chatSegments = new ChoiceBar(m_setup.dark, page);
    m_chatSegments->setProperty("role", QStringLiteral("bar"));
    // The choices stand in the order of ConvSegment: Me 0, Waiting 1, Other 2. showSegment() casts
    // the chosen number straight to the enum, so the order must not change on one side alone.
    m_chatSegments->addChoice(texts.convSegmentMe());
    m_chatSegments->addChoice(texts.convSegmentWaiting());
    m_chatSegments->addChoice(texts.convSegmentOther());
    connect(m_chatSegments, &ChoiceBar::chosen, this, &ConvScreen::showSegment);
    layout->addWidget(m_chatSegments);
    // The view starts with Me's model. showSegment() later replaces the model while the view and
    // its delegate stay.
    m_chatList = makeList(m_segments[0], new ConversationItem(m_setup.dark, page));
    m_chatList->setObjectName(QStringLiteral("chatList"));
    layout->addWidget(m_chatList, 1);
    return page;
}

QWidget *ConvScreen::buildArchivePage() {
    const AppLocalizations &texts = m_context.texts();
    auto *page = new QWidget(m_content);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_archiveSegments = new ChoiceBar(m_setup.dark, page);
    // Unlike in the Chat tab, these numbers are not ConvSegment values: 0 is Archive, 1 is the
    // visits, which have a model of their own, and 2 is Blocked. showSegment() does the
    // translation.
    m_archiveSegments->addChoice(texts.convSegmentConversations());
    m_archiveSegments->addChoice(texts.convSegmentVisits());
    m_archiveSegments->addChoice(texts.convSegmentBlocked());
    connect(m_archiveSegments, &ChoiceBar::chosen, this, &ConvScreen::showSegment);
    layout->addWidget(m_archiveSegments);
    m_archiveList = makeList(segmentModel(ConvSegment::Archive), new ConversationItem(m_setup.dark, page));
    m_archiveList->setObjectName(QStringLiteral("archiveList"));
    layout->addWidget(m_archiveList, 1);
    // The panel and the list share the same space in the layout; drawVisitsFailure() shows exactly
    // one of them.
    m_visitsFailed = new RetryPanel(texts.convVisitsFailed(), texts.tryAgain(), m_setup.dark, page);
    m_visitsFailed->setObjectName(QStringLiteral("visitsFailed"));
    m_visitsFailed->hide();
    connect(m_visitsFailed, &RetryPanel::retryRequested, this, [this] {
        // The mark is still set from the read that failed, and requestVisitsIfShown() would return
        // at once if it were not cleared first.
        m_visitsRequested = false;
        requestVisitsIfShown();
    });
    layout->addWidget(m_visitsFailed, 1);
    return page;
}

QWidget *ConvScreen::buildOnlinePage() {
    auto *page = new QWidget(m_content);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_onlineList = makeList(m_online, new ConversationItem(m_setup.dark, page));
    m_onlineList->setObjectName(QStringLiteral("onlineList"));
    layout->addWidget(m_onlineList, 1);
    // Shown in place of the list when nobody is online; render() switches between the two.
    m_onlineEmpty = new QLabel(m_context.texts().convEmpty(), page);
    m_onlineEmpty->setProperty("role", QStringLiteral("muted"));
    m_onlineEmpty->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_onlineEmpty, 1);
    return page;
}

QWidget *ConvScreen::buildPartnersPage() {
    auto *page = new QWidget(m_content);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 8);
    // The picture named "none" stands in for partners without one of their own, as it does for the
    // operator in renderHeader().
    const QUrl none =
        PartnerListModel::pictureAddress(m_context.app().config().serviceBaseAddress, QStringLiteral("none"));
    m_partnerList = makeList(m_partners, new PartnerItem(m_setup.dark, m_context.pictures(), none, page));
    m_partnerList->setObjectName(QStringLiteral("partnerList"));
    layout->addWidget(m_partnerList, 1);
    m_cancelMove = new QPushButton(m_context.texts().convCancelMove(), page);
    m_cancelMove->setProperty("role", QStringLiteral("filled"));
    m_cancelMove->setFixedSize(150, 35);
    m_cancelMove->hide();
    // The click only passes the wish on. The button disappears and the tab changes when a later
    // state reports that move mode has ended.
    connect(m_cancelMove, &QPushButton::clicked, this, [this] {
        if (m_routines.cancelMove) m_routines.cancelMove();
    });
    layout->addWidget(m_cancelMove, 0, Qt::AlignHCenter);
    return page;
}

void ConvScreen::buildShortcuts() {
    auto shortcut = [this](const QKeySequence &keys, auto action) {
        auto *made = new QShortcut(keys, this);
        // Window context makes the keys work wherever the focus is in the window, not just inside
        // this screen.
        made->setContext(Qt::WindowShortcut);
        connect(made, &QShortcut::activated, this, action);
    };
    // Ctrl+1 to Ctrl+4 map to tabs 0 to 3. The last one does nothing while there are no partners,
    // because showTab() refuses that tab.
    for (int tab = 0; tab < 4; ++tab)
        shortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + tab)), [this, tab] { showTab(tab); });
    shortcut(QKeySequence(Qt::ALT | Qt::Key_Up), [this] { openNeighbour(-1); });
    shortcut(QKeySequence(Qt::ALT | Qt::Key_Down), [this] { openNeighbour(+1); });
    // With Shift held, the Tab key is commonly reported as Backtab, so both spellings are bound to
    // the same step back.
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), [this] { openNeighbour(-1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), [this] { openNeighbour(-1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), [this] { openNeighbour(+1); });
    shortcut(QKeySequence::Find, [this] { openSearch(); });
}

// ---- Menus ---------------------------------------------------------------------------------------------

void ConvScreen::changeAvailability() {
    // m_available is left alone here. The mark and the menu change only when render() receives the
    // new value from the bloc.
    m_bloc->add(ConvScreenChangeStatus{});
}

void ConvScreen::fillOperatorMenu() {
    const AppLocalizations &texts = m_context.texts();
    const ScreenOpeners &openers = m_context.openers;
    const Theme theme = Theme::forMode(m_setup.dark);
    // Clearing deletes the actions the menu owns, and their connections go with them, so filling
    // it again cannot make one click act twice.
    m_operatorMenu->clear();
    QString name = texts.convNoOperator();
    // A name that is missing and a name that is empty are treated alike: both give way to the mail
    // address.
    if (m_op) name = m_op->name.value_or(QString()).isEmpty() ? m_op->mail : *m_op->name;
    QAction *profile = m_operatorMenu->addAction(m_operatorButton->icon(), name);
    // The handler below uses m_op and the opener without testing them, so this is where both are
    // checked. The other entries that need an operator follow the same pattern.
    profile->setEnabled(m_op && openers.profile);
    connect(profile, &QAction::triggered, this, [this] {
        // The profile may report a change after this screen is gone. The weak pointer neither
        // keeps the bloc alive nor touches the screen, and a bloc that no longer exists is
        // skipped.
        const std::weak_ptr<ConvScreenBloc> bloc = m_bloc;
        m_context.openers.profile(this, m_op->au, [bloc] {
            if (const auto holder = bloc.lock()) holder->add(ConvScreenNewChangeOnOp{});
        });
    });
    m_operatorMenu->addSeparator();
    QAction *billing = m_operatorMenu->addAction(materialIcon(QStringLiteral("receipt_long"), theme.text()),
                                                 texts.convBilling());
    billing->setEnabled(m_setup.isCreator && m_op && openers.wallet);
    connect(billing, &QAction::triggered, this, [this] { m_context.openers.wallet(this, *m_op, {}); });
    QAction *availability = m_operatorMenu->addAction(
        materialIcon(m_available ? QStringLiteral("sync") : QStringLiteral("sync_disabled"),
                     m_available ? theme.primary() : theme.mutedText()),
        m_available ? texts.convAvailableOn() : texts.convAvailableOff());
    connect(availability, &QAction::triggered, this, &ConvScreen::changeAvailability);
    QAction *logout =
        m_operatorMenu->addAction(materialIcon(QStringLiteral("logout"), theme.text()), texts.convLogout());
    connect(logout, &QAction::triggered, this, [this] { m_bloc->add(ConvScreenLogout{}); });
    QAction *mode = m_operatorMenu->addAction(
        materialIcon(m_setup.dark ? QStringLiteral("light_mode") : QStringLiteral("dark_mode"), theme.text()),
        m_setup.dark ? texts.convDayMode() : texts.convNightMode());
    connect(mode, &QAction::triggered, this, [this] {
        // Passes the opposite of the present mode. The same routine called with an unchanged value
        // is how onState() handles a logout.
        if (m_routines.darkChanged) m_routines.darkChanged(!m_setup.dark);
    });
    QAction *desktop = m_operatorMenu->addAction(materialIcon(QStringLiteral("contrast"), theme.text()),
                                                 texts.convFollowDesktop());
    desktop->setCheckable(true);
    desktop->setChecked(m_setup.followsDesktop);
    // Following already, there is nothing to give back.
    desktop->setEnabled(!m_setup.followsDesktop && m_routines.followDesktop);
    connect(desktop, &QAction::triggered, this, [this] {
        if (m_routines.followDesktop) m_routines.followDesktop();
    });
    QAction *settings = m_operatorMenu->addAction(materialIcon(QStringLiteral("settings"), theme.text()),
                                                  texts.convAppSettings());
    settings->setEnabled(m_op && openers.appSettings);
    connect(settings, &QAction::triggered, this, [this] {
        // The settings can outlive this screen, and the guarded pointer turns a late close into
        // nothing instead of a signal from a deleted object.
        const QPointer<ConvScreen> self(this);
        m_context.openers.appSettings(this, *m_op, m_setup.di, m_widgets, [self] {
            if (self) Q_EMIT self->settingsClosed();
        });
    });
    QAction *history = m_operatorMenu->addAction(materialIcon(QStringLiteral("manage_search"), theme.text()),
                                                 texts.historySearchTitle());
    history->setObjectName(QStringLiteral("historySearchAction"));
    history->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    history->setShortcutContext(Qt::WidgetShortcut); // shown in the menu; the home screen owns the keys
    history->setEnabled(static_cast<bool>(m_routines.searchHistory));
    connect(history, &QAction::triggered, this, [this] {
        if (m_routines.searchHistory) m_routines.searchHistory();
    });
    m_operatorMenu->addSeparator();
    // A disabled bold entry serves as the heading for the widgets below it.
    QAction *title = m_operatorMenu->addAction(texts.convWidgetSettings());
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setEnabled(false);
    for (const MWidget &widget : std::as_const(m_widgets)) {
        QAction *item =
            m_operatorMenu->addAction(materialIcon(QStringLiteral("widgets"), theme.text()), widget.name);
        item->setEnabled(m_op && openers.widgetSettings);
        // The widget is captured by value because render() replaces m_widgets with each update,
        // possibly while the menu is open.
        connect(item, &QAction::triggered, this, [this, widget] {
            // A widget whose membership is not known opens with the least the hub allows.
            QString grade = QStringLiteral("operator");
            // The memberships are read at the click, so a Setup that arrived while the menu was
            // open already counts.
            for (const Di &membership : std::as_const(m_setup.di)) {
                if (membership.au == widget.au) grade = membership.grade;
            }
            const QPointer<ConvScreen> self(this);
            m_context.openers.widgetSettings(this, widget, grade, *m_op, [self] {
                if (self) Q_EMIT self->settingsClosed();
            });
        });
    }
    m_operatorMenu->addSeparator();
    QAction *newWidget = m_operatorMenu->addAction(materialIcon(QStringLiteral("add"), theme.primary()),
                                                   texts.convNewWidget());
    newWidget->setEnabled(bool(openers.newWidget));
    connect(newWidget, &QAction::triggered, this, [this] {
        const QPointer<ConvScreen> self(this);
        // followNewWidget() receives the context even when the screen has gone by then, so the
        // context must outlive the callback.
        UiContext &ui = m_context;
        m_context.openers.newWidget(this, [self, &ui](std::optional<MWidget> created) {
            followNewWidget(ui, self, created, false, {});
        });
    });
    m_operatorMenu->addSeparator();
    QAction *quit = m_operatorMenu->addAction(
        materialIcon(QStringLiteral("power_settings_new"), theme.text()), texts.trayQuit());
    // The handler calls m_context.quit without a test, so the entry has to be disabled when it is
    // not set.
    quit->setEnabled(bool(m_context.quit));
    connect(quit, &QAction::triggered, this, [this] { m_context.quit(); });
}

void ConvScreen::fillFilterMenu() {
    m_filterMenu->clear();
    // An action group is exclusive by default, so one filter at a time carries the check mark.
    auto *group = new QActionGroup(m_filterMenu);
    auto add = [this, group](const QString &text, const QString &filter) {
        QAction *action = m_filterMenu->addAction(text);
        action->setCheckable(true);
        action->setChecked(m_setup.filter == filter);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, filter] { chooseFilter(filter); });
    };
    // A filter value is either kAllWidgets or a widget's au. renderHeader() compares against the
    // same values to find the name to show.
    add(m_context.texts().convAllWidgets(), kAllWidgets);
    for (const MWidget &widget : std::as_const(m_widgets))
        add(widget.name, widget.au);
}

void ConvScreen::fillListMenu() {
    m_listMenu->clear();
    QAction *closeAll = m_listMenu->addAction(m_context.texts().convCloseAll());
    // The other two tabs have no conversations to close, and closeAll() makes the same test again
    // itself.
    closeAll->setEnabled(currentTab() == ChatTab || currentTab() == ArchiveTab);
    connect(closeAll, &QAction::triggered, this, &ConvScreen::closeAll);
    QAction *search = m_listMenu->addAction(m_context.texts().convSearch());
    search->setShortcut(QKeySequence::Find);
    connect(search, &QAction::triggered, this, &ConvScreen::openSearch);
}

void ConvScreen::chooseFilter(const QString &filter) {
    // Stored first, because requestVisitsIfShown() and renderHeader() both read the filter from
    // the setup.
    m_setup.filter = filter;
    // The earlier request was made for the old filter. With the mark cleared, the visits can be
    // asked for again once their list is empty.
    m_visitsRequested = false;
    m_bloc->add(ConvScreenEnableCodeChanged{filter});
    // The owner has to learn the choice, since update() replaces the whole setup and a stale
    // filter in it would undo this one.
    if (m_routines.filterChanged) m_routines.filterChanged(filter);
    renderHeader();
}

// ---- States --------------------------------------------------------------------------------------------

void ConvScreen::onState() {
    // There is no catch-all handler, so adding a state type to the variant without handling it
    // here fails to compile.
    std::visit(Overloaded{
                   [this](const ConvScreenInitial &) { m_stack->setCurrentWidget(m_loading); },
                   [this](const ConvScreenLogoutState &) {
                       // The unchanged flag restarts the app, which now opens on the sign-in screen.
                       if (m_routines.darkChanged) m_routines.darkChanged(m_setup.dark);
                   },
                   [this](const ConvScreenValueUpdate &update) { render(update); },
               },
               m_bloc->state());
}

void ConvScreen::render(const ConvScreenValueUpdate &update) {
    m_stack->setCurrentWidget(m_content);
    // The segments follow the conversation index shared by the update, while the visits and online
    // lists below are handed over whole.
    for (SegmentListModel *model : m_segments)
        model->follow(update);
    // Visits that have not been read and visits that turned out empty both give an empty list; a
    // failed read is told apart only by the flag on the next line.
    m_visits->setVisitors(update.visits.value_or(QList<Visitor>{}));
    m_visitsReadFailed = update.visitsFailed;
    drawVisitsFailure();
    m_online->setVisitors(update.onlineVisitors);
    m_onlineList->setVisible(!update.onlineVisitors.isEmpty());
    m_onlineEmpty->setVisible(update.onlineVisitors.isEmpty());

    const QSet<QString> onlineVisitors = presentAus(update.presence, QStringLiteral("vi"));
    const QSet<QString> onlineOperators = presentAus(update.presence, QStringLiteral("op"));
    // An empty string means that no conversation is selected.
    const QString selected = update.selectedVisitor ? update.selectedVisitor->au : QString();
    for (ConversationRowsModel *model :
         {static_cast<ConversationRowsModel *>(m_visits), static_cast<ConversationRowsModel *>(m_online)}) {
        model->setOnline(onlineVisitors);
        model->setSelectedAu(selected);
    }
    for (SegmentListModel *model : m_segments) {
        model->setOnline(onlineVisitors);
        model->setSelectedAu(selected);
    }
    m_partners->setOnline(onlineOperators);
    m_partners->setSelectedAu(selected);

    // The index is used without a test, so each ConvScreenValueUpdate has to carry one.
    const ConversationIndex &index = *update.conversations;
    m_chatSegments->choice(0)->setCount(index.unanswered(ConvSegment::Me));
    m_chatSegments->choice(1)->setCount(index.unanswered(ConvSegment::Waiting));
    // These badges count distinct aus in the presence entries, not the rows of the lists, so the
    // two numbers can differ.
    m_tabs->choice(OnlineTab)->setCount(int(onlineVisitors.size()));
    m_tabs->choice(PartnersTab)->setCount(int(onlineOperators.size()));

    // Kept beyond this call because the menus and the header are also filled between states. They
    // must be set before renderHeader(), which reads m_op and m_widgets.
    m_op = update.op;
    m_widgets = update.widgets;
    m_available = update.availability;
    m_availability->display(m_available);
    renderHeader();
    renderMoveMode(update.moveMode);
    // Must come after setVisitors() above, since the decision to ask depends on whether the visits
    // list has rows.
    requestVisitsIfShown();

    const int unanswered = index.unanswered(ConvSegment::Me) + index.unanswered(ConvSegment::Waiting);
    // render() runs for every value update, so the count is compared first and the signal goes out
    // only when it has changed.
    if (unanswered != m_unanswered) {
        m_unanswered = unanswered;
        Q_EMIT unansweredChanged(unanswered);
    }
    if (update.closeReport) sayCloseReport(*update.closeReport);
    // Unlike the count above, this goes out with each render, even when the list is the same as
    // before, so a receiver has to accept repeats.
    Q_EMIT waitingChanged(waitingOf(index));
}

QList<WaitingReminder::Waiting> ConvScreen::waitingOf(const ConversationIndex &index) const {
    QList<WaitingReminder::Waiting> waiting;
    const int count = index.count(ConvSegment::Waiting);
    waiting.reserve(count);
    for (int row = 0; row < count; ++row) {
        const ConversationIndex::Entry *entry = index.entry(index.keyAt(ConvSegment::Waiting, row));
        // A value of -1 marks a last message whose time could not be read. There is then no moment
        // to measure the wait from, so the conversation is left out.
        if (!entry || entry->lastMessageMs < 0) continue;
        const Visitor &visitor = entry->visitor;
        const QString name = visitor.name.value_or(QString());
        // The label is the name, then the IP address when the name is missing or empty, then the
        // text for an unknown visitor. sayCloseReport() names its visitors the same way.
        waiting.append({visitor.au, visitor.widgetAu,
                        !name.isEmpty()         ? name
                        : !visitor.ip.isEmpty() ? visitor.ip
                                                : m_context.texts().convUnknownVisitor(),
                        entry->lastMessageMs});
    }
    return waiting;
}

void ConvScreen::sayCloseReport(const ConvCloseReport &report) {
    const AppLocalizations &texts = m_context.texts();
    // The report has no total of its own. With 3 closed and 2 not closed the total is 5, so the
    // text gets the numbers 3 and 5, followed by the names of the 2.
    const qsizetype total = report.closed + report.notClosed.size();
    QString text = texts.convClosedCount().arg(report.closed).arg(total);
    if (!report.notClosed.isEmpty()) {
        QStringList names;
        for (const Visitor &visitor : report.notClosed) {
            const QString name = visitor.name.value_or(QString());
            names.append(!name.isEmpty()         ? name
                         : !visitor.ip.isEmpty() ? visitor.ip
                                                 : texts.convUnknownVisitor());
        }
        text += u' ' + texts.convNotClosed().arg(names.join(QStringLiteral(", ")));
    }
    m_context.app().connectionNotice().say(text);
}

// This failure is reported by the owner and is not part of the bloc's state, so render() neither
// shows nor hides the notice.
void ConvScreen::showListFailed(bool failed) {
    setBannerVisible(m_listFailedBar, failed);
}

QWidget *ConvScreen::buildListFailedNotice() {
    // The margins belong to an outer widget around the notice, so hiding that widget leaves no gap
    // under the header.
    m_listFailedBar = new QWidget(m_content);
    auto *margins = new QVBoxLayout(m_listFailedBar);
    margins->setContentsMargins(8, 8, 8, 0);
    auto *notice = new NoticeBox(QStringLiteral("cloud_off"), m_context.texts().convListFailed(),
                                 Theme::forMode(m_setup.dark).danger(), m_listFailedBar);
    connect(notice, &NoticeBox::pressed, this, [this] {
        if (m_routines.retryList) m_routines.retryList();
    });
    margins->addWidget(notice);
    m_listFailed = notice;
    m_listFailedBar->hide();
    return m_listFailedBar;
}

void ConvScreen::renderHeader() {
    const Theme theme = Theme::forMode(m_setup.dark);
    m_title->setText(tabTitle(currentTab()));
    if (m_op) {
        const QUrl base = m_context.app().config().serviceBaseAddress;
        const QPixmap picture =
            m_context.pictures().picture(PartnerListModel::pictureAddress(base, m_op->picture),
                                         PartnerListModel::pictureAddress(base, QStringLiteral("none")));
        // While no picture is at hand the button keeps the icon it has, which at first is the
        // generic account symbol.
        if (!picture.isNull()) m_operatorButton->setIcon(QIcon(roundPixmap(picture, 35)));
    }
    // With exactly one membership there is nothing to choose between. With none, as before they
    // are known, the button stays visible.
    m_filterButton->setVisible(m_setup.di.size() != 1);
    if (m_setup.filter == kAllWidgets) {
        m_filterButton->setIcon(materialIcon(QStringLiteral("all_inbox"), theme.mutedText(), 22));
        m_filterButton->setText(QString());
        m_filterButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return;
    }
    // Stays empty when the filter names a widget that is not in m_widgets, for instance before the
    // first update; the button then shows only its icon.
    QString name;
    for (const MWidget &widget : std::as_const(m_widgets)) {
        if (widget.au == m_setup.filter) name = widget.name;
    }
    m_filterButton->setIcon(materialIcon(QStringLiteral("widgets"), theme.primary(), 20));
    // The name is cut to 90 pixels so that a long one cannot squeeze the title.
    m_filterButton->setText(QFontMetrics(m_filterButton->font()).elidedText(name, Qt::ElideRight, 90));
    m_filterButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

// Move mode leads to the partners, to choose who takes the chat; leaving it leads back to the chats.
void ConvScreen::renderMoveMode(bool moveMode) {
    const bool changed = moveMode != m_moveMode;
    // Set before applyPartners(), which reads it to choose between all partners and the move
    // candidates.
    m_moveMode = moveMode;
    m_cancelMove->setVisible(moveMode);
    if (changed) applyPartners();
    // Comparing with m_mode makes the switch happen once per change, although this runs with every
    // render; a user who then picks another tab is not pulled back.
    if (moveMode && m_mode != kPartnersMode) {
        m_mode = kPartnersMode;
        QTimer::singleShot(kModeSwitchMs, this, [this] {
            // The mode may have turned around during the delay. If a move starts at 0 ms and is
            // cancelled at 100 ms, the first timer finds it over at 200 ms and does nothing, and
            // the second shows the Chat tab at 300 ms.
            if (m_moveMode) showTab(PartnersTab);
        });
    } else if (!moveMode && m_mode == kPartnersMode) {
        m_mode = kNormalMode;
        QTimer::singleShot(kModeSwitchMs, this, [this] {
            if (!m_moveMode) showTab(ChatTab);
        });
    }
}

void ConvScreen::update(Setup setup) {
    // The comparison needs the old setup, and the mode must be copied out, before the move below
    // empties the parameter.
    const bool partnersChanged =
        setup.partners != m_setup.partners || setup.moveCandidates != m_setup.moveCandidates;
    const QString mode = setup.mode;
    m_setup = std::move(setup);
    if (partnersChanged) applyPartners();
    watchColleagues();
    // During a move renderMoveMode() already controls the tab, so a mode from the owner is ignored
    // then.
    if (mode == kPartnersMode && !m_moveMode) showTab(PartnersTab);
    renderHeader();
}

// With no partners there is no Partners tab and no "Other" segment. A chat being moved is offered only to
// those who serve its widget.
void ConvScreen::applyPartners() {
    m_partners->setPartners(m_moveMode ? m_setup.moveCandidates : m_setup.partners);
    // Judged by all the partners even during a move, so the tab stays available when no candidate
    // serves the widget.
    const bool any = !m_setup.partners.isEmpty();
    m_tabs->setChoiceVisible(PartnersTab, any);
    m_chatSegments->setChoiceVisible(int(ConvSegment::Other), any);
    // A tab or segment that was just hidden must not remain the shown one. "Other" left selected
    // behind another tab is caught by showSegment() when the Chat tab is next opened.
    if (!any && currentTab() == PartnersTab) showTab(ChatTab);
    if (!any && currentTab() == ChatTab && currentSegment() == int(ConvSegment::Other)) showSegment(0);
}

void ConvScreen::watchColleagues() {
    // The same object again needs no work; connecting it twice would run applyColleagues() twice
    // for each change.
    if (m_watchedColleagues == m_setup.colleagues) return;
    if (m_watchedColleagues) disconnect(m_watchedColleagues, nullptr, this, nullptr);
    m_watchedColleagues = m_setup.colleagues;
    if (m_watchedColleagues)
        connect(m_watchedColleagues, &ColleagueActivity::changed, this, &ConvScreen::applyColleagues);
    // Also runs when there is no longer anyone to watch, because the empty result is what removes
    // the old marks.
    applyColleagues();
}

// Only who has a conversation open shows on its row: the typing is told in the chat itself.
void ConvScreen::applyColleagues() {
    // Built anew each time, so a conversation that nobody has open any more loses its mark simply
    // by being absent.
    QHash<QString, ConversationRowsModel::ColleagueMark> marks;
    if (m_watchedColleagues) {
        for (const QString &au : m_watchedColleagues->openConversations()) {
            const auto viewing = m_watchedColleagues->viewing(au);
            marks.insert(au, {colleague_words::initialOf(viewing),
                              colleague_words::presenceLine(m_context.texts(), viewing, {})});
        }
    }
    for (SegmentListModel *model : m_segments)
        model->setColleagueMarks(marks);
    m_visits->setColleagueMarks(marks);
    m_online->setColleagueMarks(marks);
}

// ---- Navigation ----------------------------------------------------------------------------------------

int ConvScreen::currentTab() const {
    return m_pages->currentIndex();
}

int ConvScreen::currentSegment() const {
    // The number means different things per tab: a ConvSegment in Chat, a position in the
    // archive's own choices in Archive. The tabs without segments report 0.
    if (currentTab() == ChatTab) return m_chatSegments->current();
    if (currentTab() == ArchiveTab) return m_archiveSegments->current();
    return 0;
}

QListView *ConvScreen::currentList() const {
    switch (currentTab()) {
    case ChatTab:
        return m_chatList;
    case ArchiveTab:
        return m_archiveList;
    case OnlineTab:
        return m_onlineList;
    default:
        return m_partnerList;
    }
}

QAbstractItemModel *ConvScreen::shownModel() const {
    return currentList()->model();
}

bool ConvScreen::isLoading() const {
    return m_stack->currentWidget() == m_loading;
}

bool ConvScreen::searchOpen() const {
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false while
    // the window is hidden, and the search would then wrongly count as closed.
    return m_searchBar && !m_searchBar->isHidden();
}

SegmentListModel *ConvScreen::segmentModel(ConvSegment segment) const {
    return m_segments[size_t(segment)];
}

void ConvScreen::showTab(int tab) {
    // The number may come from the remembered state, so anything outside the four tabs is ignored
    // and the present tab stays.
    if (tab < ChatTab || tab > PartnersTab) return;
    if (tab == PartnersTab && m_setup.partners.isEmpty()) return;
    // The page changes first because currentSegment() and showSegment() below find the tab through
    // it.
    m_pages->setCurrentIndex(tab);
    m_tabs->setCurrent(tab);
    remember(kTabKey, tab);
    m_title->setText(tabTitle(tab));
    // Applying the tab's own segment again gives the list its model, asks for the visits if they
    // are now in view and moves an open search to this tab.
    showSegment(currentSegment());
}

void ConvScreen::showSegment(int segment) {
    const int tab = currentTab();
    if (tab == ChatTab) {
        if (segment == int(ConvSegment::Other) && m_setup.partners.isEmpty()) segment = 0;
        m_chatSegments->setCurrent(segment);
        remember(kSegmentKey, segment);
        // This puts the plain model on the view and so takes off a search proxy it may have had;
        // the last line of the method puts the proxy back over the new model.
        m_chatList->setModel(segmentModel(ConvSegment(segment)));
    } else if (tab == ArchiveTab) {
        m_archiveSegments->setCurrent(segment);
        remember(kArchiveSegmentKey, segment);
        m_archiveList->setModel(
            segment == 1 ? static_cast<QAbstractItemModel *>(m_visits)
                         : segmentModel(segment == 0 ? ConvSegment::Archive : ConvSegment::Blocked));
        requestVisitsIfShown();
    }
    drawVisitsFailure();
    if (searchOpen()) pointSearchAtShownList();
}

// A failed read of the visits is never drawn as an empty list.
void ConvScreen::drawVisitsFailure() {
    const bool failed = m_visitsReadFailed && m_archiveSegments->current() == 1;
    m_archiveList->setVisible(!failed);
    m_visitsFailed->setVisible(failed);
}

void ConvScreen::requestVisitsIfShown() {
    if (currentTab() != ArchiveTab || m_archiveSegments->current() != 1 || m_visitsRequested) return;
    // Visits already in the list are kept and not read again.
    if (m_visits->rowCount() > 0) return;
    // render() calls this with each update. Without the mark, an answer with no visits would leave
    // the list empty and cause the same request again and again.
    m_visitsRequested = true;
    m_bloc->add(ConvScreenLoadVisits{m_setup.filter});
}

void ConvScreen::remember(const QString &key, int value) {
    // The constructor reads these values back to restore the tab and the segments.
    m_context.app().interfaceState().setRestorable(key, value);
}

QString ConvScreen::tabTitle(int tab) const {
    const AppLocalizations &texts = m_context.texts();
    switch (tab) {
    case ChatTab:
        return texts.convTabChat();
    case ArchiveTab:
        return texts.convTabArchive();
    case OnlineTab:
        return texts.convTabOnline();
    default:
        return texts.convTabPartners();
    }
}

ConversationRowsModel *ConvScreen::rowsModelOf(QListView *list) const {
    QAbstractItemModel *model = list->model();
    // A searched view holds the proxy, so the rows have to be taken from the model under it. The
    // result is null for a model that does not hold conversation rows, and callers test for that.
    if (model == m_searchProxy) model = m_searchProxy->sourceModel();
    return qobject_cast<ConversationRowsModel *>(model);
}

void ConvScreen::openRow(int row) {
    QListView *list = currentList();
    const QModelIndex index = list->model()->index(row, 0);
    if (!index.isValid()) return;
    list->setCurrentIndex(index);
    if (list == m_partnerList) {
        if (m_routines.select)
            m_routines.select(index.data(PartnerListModel::OpAuRole).toString(), QStringLiteral("op"));
        return;
    }
    ConversationRowsModel *rows = rowsModelOf(list);
    // A row in a searched list is a row of the proxy. If the search leaves source rows 4 and 9, a
    // click on row 1 must open row 9.
    const int sourceRow = list->model() == m_searchProxy ? m_searchProxy->mapToSource(index).row() : row;
    const Visitor *visitor = rows ? rows->visitorAt(sourceRow) : nullptr;
    if (!visitor) return;
    // Copied because the select routine can lead to changes in the model, after which the pointer
    // might no longer be valid.
    const Visitor chosen = *visitor;
    if (m_routines.select) m_routines.select(chosen.au, chosen.widgetAu);
    m_bloc->add(ConvScreenNewChangeSeen{chosen});
}

void ConvScreen::openNeighbour(int step) {
    QListView *list = currentList();
    QAbstractItemModel *model = list->model();
    const int rows = model->rowCount();
    if (rows == 0) return;
    // A view loses its current row when its model is exchanged, so after a change of segment or a
    // new search this is -1.
    int row = list->currentIndex().isValid() ? list->currentIndex().row() : -1;
    if (row < 0) {
        // Start from the open conversation when the list has no current row yet.
        const QString selected = rowsModelOf(list) ? rowsModelOf(list)->selectedAu() : QString();
        for (int at = 0; at < rows && !selected.isEmpty(); ++at) {
            if (model->index(at, 0).data(ConversationRowsModel::AuRole).toString() == selected) row = at;
        }
    }
    // Without a starting point a step down begins at the first row and a step up at the last.
    // Otherwise the step stops at the ends and does not wrap: in 5 rows, +1 from row 4 stays at 4
    // and the method returns.
    const int next = row < 0 ? (step > 0 ? 0 : rows - 1) : std::clamp(row + step, 0, rows - 1);
    if (next == row) return;
    list->scrollTo(model->index(next, 0));
    openRow(next);
}

void ConvScreen::closeAll() {
    const int tab = currentTab();
    if (tab != ChatTab && tab != ArchiveTab) return;
    // The rows come from the model under the search proxy, so conversations hidden by a search are
    // counted in the question and closed as well.
    ConversationRowsModel *rows = rowsModelOf(tab == ChatTab ? m_chatList : m_archiveList);
    // Held as copies, since updates can change the model while the question is open. What gets
    // closed is the list that was asked about, not what is shown by then.
    QList<Visitor> visitors;
    for (int row = 0; rows && row < rows->rowCount(); ++row) {
        if (const Visitor *visitor = rows->visitorAt(row)) visitors.append(*visitor);
    }
    if (visitors.isEmpty()) return;
    const AppLocalizations &texts = m_context.texts();
    const QPointer<ConvScreen> alive(this); // the question runs its own event loop
    const bool close =
        askBeforeActing(this, texts.convCloseAll(), texts.convCloseAllAsk().arg(visitors.size()),
                        texts.askNo(), texts.convCloseAllYes());
    if (close && alive) m_bloc->add(ConvScreenCloseList{visitors});
}

// ---- Search --------------------------------------------------------------------------------------------

void ConvScreen::openSearch() {
    if (!m_searchBar) buildSearchBar();
    m_searchBar->show();
    pointSearchAtShownList();
    m_search->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, opening the search again lets the next key replace it.
    m_search->selectAll();
}

void ConvScreen::closeSearch() {
    if (!m_searchBar) return;
    m_searchBar->hide();
    // Emptying the field also empties the proxy's needle through textChanged, so the next search
    // starts with the full list.
    m_search->clear();
    // Each view gets its plain model back; otherwise the proxy would stay between them with the
    // search closed.
    for (QListView *list : {m_chatList, m_archiveList, m_onlineList}) {
        if (list->model() == m_searchProxy) list->setModel(m_searchProxy->sourceModel());
    }
    currentList()->setFocus(Qt::OtherFocusReason);
}

// The search narrows whichever list is shown; the partners are few and not searched.
void ConvScreen::pointSearchAtShownList() {
    // The proxy is taken off first and only then given a new source. If the shown list still had
    // it, list->model() below would be the proxy itself, and it would become its own source.
    for (QListView *list : {m_chatList, m_archiveList, m_onlineList}) {
        if (list->model() == m_searchProxy) list->setModel(m_searchProxy->sourceModel());
    }
    QListView *list = currentList();
    // On the Partners tab the proxy is left unattached, and typing narrows nothing until another
    // tab is shown.
    if (list == m_partnerList) return;
    m_searchProxy->setSourceModel(list->model());
    list->setModel(m_searchProxy);
}

bool ConvScreen::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (m_search && watched == m_search) {
        if (key->key() == Qt::Key_Escape) {
            closeSearch();
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            // The key only moves the focus and, if needed, picks the first row; it is used up
            // here, so it does not also step one row down. In an empty list index(0, 0) is invalid
            // and no row becomes current.
            currentList()->setFocus(Qt::OtherFocusReason);
            if (!currentList()->currentIndex().isValid())
                currentList()->setCurrentIndex(currentList()->model()->index(0, 0));
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter without a current row opens the first result. When nothing was found,
            // openRow() sees an invalid index and returns.
            openRow(currentList()->currentIndex().isValid() ? currentList()->currentIndex().row() : 0);
            return true;
        }
    } else if (watched == currentList() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        // Arrow keys are left to the view and only move the current row; opening it takes Enter.
        if (currentList()->currentIndex().isValid()) openRow(currentList()->currentIndex().row());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace nuvaro
