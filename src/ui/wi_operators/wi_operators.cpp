/*
 * Shows the operators of one widget on a stack of three pages: loading, failed and the list.
 * Requests go out as events to the bloc, and its answers come back through stateChanged and
 * onState into showState, which refills the model and picks the page. showState also keeps the
 * latest list state in m_shown; removal and the add screen do nothing until it is set. Statistics
 * and the add screen open through the context's navigator and are skipped when there is none.
 */
#include "ui/wi_operators/wi_operators.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "ui/add_operator/add_operator_screen.h"
#include "ui/op_analytics/op_analytics_screen.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/ui_context.h"
#include "ui/wi_operators/bloc/wi_operators_bloc.h"
#include "ui/pickers/membership_delegate.h"
#include "ui/pickers/membership_list_model.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kListWidth = 500;

} // namespace

// `setup` is moved into m_setup before the body runs, so the body has to read m_setup. With `load`
// false no event is added here, and the page changes only when someone calls showState or reload.
WiOperators::WiOperators(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(WiOperatorsBloc::create(context.app())) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame = buildSettingsFrame(this, texts.wiOpTitle(), m_setup.widgetName,
                                                   texts.wiOpLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &WiOperators::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this, &WiOperators::reload);
    // This fills m_list, so it has to run before the picture cache is connected to the list's
    // viewport below.
    m_listPage = buildListPage(m_pages);
    m_pages->addWidget(m_listPage);
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &WiOperators::onState);
    // A picture may arrive after its row was painted; the repaint lets the delegate draw it.
    // qOverload<> selects the update() without arguments, since QWidget has several.
    connect(&context.pictures(), &PictureCache::ready, m_list->viewport(), qOverload<>(&QWidget::update));
    // Comes last so that stateChanged is already connected when the first event is added.
    if (load) reload();
}

WiOperators::~WiOperators() {
    // The bloc is held by a shared_ptr, so dropping this reference need not end it; it is told to
    // close explicitly.
    m_bloc->close();
}

// Builds the list, the removal error line and the add button. What centeredColumn returns becomes
// m_listPage, which showState compares with the current page, so the inner `page` must not be used
// for that test.
QWidget *WiOperators::buildListPage(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    const QUrl base = m_context.app().config().serviceBaseAddress;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 12, 0, 16);
    column->setSpacing(10);
    m_model = new MembershipListModel(base, this);
    m_list = new QListView(page);
    m_list->setObjectName(QStringLiteral("wiOperatorList"));
    m_list->setModel(m_model);
    m_delegate = new MembershipDelegate(MembershipDelegate::Ending::Actions,
                                        {texts.wiOpCreator(), texts.wiOpStatistics(), texts.wiOpRemove()},
                                        m_context.pictures(), servicePicture(base, QStringLiteral("none")),
                                        m_setup.dark, m_list);
    connect(m_delegate, &MembershipDelegate::actionPressed, this,
            [this](const QModelIndex &index, MembershipDelegate::Action action) {
                if (action == MembershipDelegate::Action::Remove) confirmRemoval(index);
                if (action == MembershipDelegate::Action::Statistics) openStatistics(index);
            });
    // Where no screen can be opened over this one (the gallery) the chart stays dimmed.
    m_delegate->setStatisticsAvailable(m_context.navigator != nullptr);
    m_list->setItemDelegate(m_delegate);
    // Without tracking, the viewport gets mouse moves only while a button is held.
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAccessibleName(texts.wiOpTitle());
    // WidgetShortcut limits Delete to the moments when the list itself has the focus. With no
    // current row the index is invalid, and confirmRemoval returns at once.
    auto *remove = new QShortcut(QKeySequence::Delete, m_list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] { confirmRemoval(m_list->currentIndex()); });
    column->addWidget(m_list, 1);
    m_problem = dangerLine(texts.wiOpRemoveFailed(), m_setup.dark, page);
    column->addWidget(m_problem);
    m_add = new QPushButton(texts.wiOpAdd(), page);
    m_add->setObjectName(QStringLiteral("wiOperatorAdd"));
    m_add->setProperty("role", QStringLiteral("text"));
    m_add->setAutoDefault(false);
    connect(m_add, &QPushButton::clicked, this, &WiOperators::openAddOperator);
    column->addWidget(m_add, 0, Qt::AlignHCenter);
    return centeredColumn(page, kListWidth, parent);
}

void WiOperators::openStatistics(const QModelIndex &index) {
    // The row is checked against the present count as well, because the index may come from a
    // longer list that has since been replaced.
    if (!m_context.navigator || !index.isValid() || index.row() >= m_model->rowCount()) return;
    const Di &member = m_model->row(index.row());
    // A membership may come without its operator record. An empty Operator then stands in, and
    // setting `au` from opAu on the next line still tells the statistics screen whom to ask for.
    Operator shown = member.op.value_or(Operator{});
    shown.au = member.opAu;
    m_context.navigator->open(
        new OpAnalyticsScreen(m_context, {shown, m_setup.widgetAu, m_setup.dark, m_setup.widgetName}));
}

bool WiOperators::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

void WiOperators::reload() {
    m_bloc->add(WiOperatorsLoadPage{m_setup.widgetAu});
}

void WiOperators::onState() {
    showState(m_bloc->state());
}

// Draws a given state without asking the bloc, so it can also be called from outside with a
// prepared state. m_shown is replaced only by a list state and keeps its value through the loading
// and failed pages.
void WiOperators::showState(const WiOperatorsState &state) {
    if (const auto *shown = std::get_if<WiOperatorsShowList>(&state)) {
        m_shown = *shown;
        m_model->setRows(shown->memberships);
        setBannerVisible(m_problem, shown->removeFailed);
        // A disabled list takes neither clicks nor its Delete shortcut, so no second removal
        // starts from it while one is running.
        m_list->setEnabled(!shown->removing);
        // Focus and current row are set only on arrival from another page. Doing it for each list
        // state would pull the focus back from the add button whenever the list is refreshed. The
        // rows are already set above, so index(0) refers to the new list.
        if (m_pages->currentWidget() != m_listPage) {
            m_pages->setCurrentWidget(m_listPage);
            m_list->setFocus();
            if (m_model->rowCount() > 0) m_list->setCurrentIndex(m_model->index(0));
        }
    } else if (std::holds_alternative<WiOperatorsClose>(state)) {
        m_pages->setCurrentWidget(m_failed);
        m_failed->retryButton()->setFocus();
    } else {
        m_pages->setCurrentWidget(m_loading);
    }
}

void WiOperators::confirmRemoval(const QModelIndex &index) {
    if (!index.isValid() || !MembershipDelegate::removable(index) || !m_shown) return;
    const AppLocalizations &texts = m_context.texts();
    // Copied, not referenced: the rows may be replaced while the question is open, and the answer
    // must still apply to the operator that was asked about.
    const Di membership = m_model->row(index.row());
    // Only the result 1, the second of the two buttons, goes on; any other result leaves the
    // membership alone.
    if (twoBtnDialog(this, texts.wiOpDeleteTitle(), texts.wiOpDeleteAsk(), texts.wiOpNo(),
                     texts.wiOpYesDelete()) != 1)
        return;
    Operator op = membership.op.value_or(Operator{});
    // The event identifies the operator by opAu even when the membership has no operator record.
    op.au = membership.opAu;
    m_bloc->add(WiOperatorsDeleteVi{op});
}

// Back from the add screen, too, reads the list again: an operator may have been added before leaving.
void WiOperators::openAddOperator() {
    if (!m_context.navigator || !m_shown) return;
    // The callback runs when the add screen is left, and this screen may be gone by then. The
    // QPointer turns null in that case and the reload is skipped.
    const QPointer<WiOperators> self(this);
    m_context.navigator->open(
        new AddOperatorScreen(m_context, {m_shown->widget, m_setup.dark, m_shown->memberships}), [self] {
            if (self) self->reload();
        });
}

void WiOperators::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        // Returning here keeps Escape from the base class, which would ignore the event and let it
        // travel on to the parent widget. Other keys take that path.
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
