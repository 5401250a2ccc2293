/*
 * Shows a widget's hooks and sends the user's changes to the bloc as events, never editing the
 * list itself. States from the bloc come back through showState(), which picks the loading, retry
 * or content page, and draw() fills the content. m_shown keeps the last loaded state and is empty
 * on the other pages; adding, editing and deleting check it first. A hook confirmed in the maker
 * returns as an update event, and the list changes only when a new state arrives.
 */
#include "ui/hooks/hooks_list_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/hooks/bloc/widget_hooks_bloc.h"
#include "ui/hooks/hook_list_model.h"
#include "ui/hooks/hook_maker_screen.h"
#include "ui/utils/action_row_delegate.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/fitted_list_view.h"
#include "ui/utils/form_parts.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/row_menu.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kListWidth = 500;

} // namespace

HooksListScreen::HooksListScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(WidgetHooksBloc::create(context.app(), m_setup.widget)) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame = buildSettingsFrame(this, texts.hooksTitle(), m_setup.widget.name,
                                                   texts.hooksLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &HooksListScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this, [this] { m_bloc->add(WidgetHooksLoadEvent{}); });
    m_content = buildContent();
    m_pages->addWidget(m_content);
    // Connected before the first load is requested, so the states that load emits reach the
    // screen.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    if (load) m_bloc->add(WidgetHooksLoadEvent{});
}

HooksListScreen::~HooksListScreen() {
    // The bloc is shared, so letting go of this pointer need not destroy it; it is closed
    // explicitly when its screen goes.
    m_bloc->close();
}

QWidget *HooksListScreen::buildContent() {
    const AppLocalizations &texts = m_context.texts();
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 16, 0, 24);
    layout->setSpacing(10);

    // Stands in for the list while there are no hooks; draw() shows either this panel or the
    // button below the list.
    m_empty = new QWidget(column);
    auto *emptyLayout = new QVBoxLayout(m_empty);
    emptyLayout->setContentsMargins(0, 24, 0, 0);
    auto *emptyText = new QLabel(texts.hooksEmpty(), m_empty);
    emptyText->setWordWrap(true);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyLayout->addWidget(emptyText);
    m_add = textButton(texts.hooksAdd(), QStringLiteral("hooksAdd"), m_empty);
    connect(m_add, &QPushButton::clicked, this, [this] { openMaker(std::nullopt); });
    emptyLayout->addWidget(m_add, 0, Qt::AlignHCenter);
    layout->addWidget(m_empty);

    m_model = new HookListModel(this);
    m_list = new FittedListView(column);
    m_list->setObjectName(QStringLiteral("hooksList"));
    m_list->setModel(m_model);
    auto *delegate = new ActionRowDelegate(QStringLiteral("bolt"), texts.hooksMore(),
                                           ActionRowDelegate::Tone::Primary, m_setup.dark, m_list);
    m_list->setItemDelegate(delegate);
    m_list->setAccessibleName(texts.hooksTitle());
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex &index) { openRowMenu(index.row()); });
    connect(m_list, &QListView::activated, this,
            [this](const QModelIndex &index) { openRowMenu(index.row()); });
    // Deletes without the menu, and only while the list has focus; without a current row it passes
    // -1, which removeRow() refuses.
    auto *remove = new QShortcut(QKeySequence::Delete, m_list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] { removeRow(m_list->currentIndex().row()); });
    layout->addWidget(m_list);
    m_newHook =
        textButton(QStringLiteral("+ ") + texts.hooksNewHook(), QStringLiteral("hooksNewHook"), column);
    connect(m_newHook, &QPushButton::clicked, this, [this] { openMaker(std::nullopt); });
    layout->addWidget(m_newHook, 0, Qt::AlignLeading);
    m_storeFailed = dangerLine(texts.hooksStoreFailed(), m_setup.dark, column);
    m_storeFailed->setObjectName(QStringLiteral("hooksStoreFailed"));
    layout->addWidget(m_storeFailed);
    layout->addStretch(1);

    return scrollingColumn(column, kListWidth);
}

bool HooksListScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

bool HooksListScreen::showsRetry() const {
    return m_pages->currentWidget() == m_failed;
}

void HooksListScreen::showState(const WidgetHooksState &state) {
    if (const auto *loaded = std::get_if<WidgetHooksAllLoaded>(&state)) {
        draw(*loaded);
        return;
    }
    // Forgetting the list blocks the maker, the row menu and deletion until hooks are loaded
    // again.
    m_shown.reset();
    if (std::holds_alternative<WidgetHooksLoadFailed>(state))
        m_failed->showIn(m_pages);
    else
        m_pages->setCurrentWidget(m_loading);
}

void HooksListScreen::draw(const WidgetHooksAllLoaded &state) {
    m_shown = state;
    m_model->setRows(state.hooks);
    const bool empty = state.hooks.isEmpty();
    m_empty->setVisible(empty);
    m_newHook->setVisible(!empty);
    // The whole page is locked while a store runs, because the bloc would drop a second change.
    m_content->setEnabled(!state.saving);
    setBannerVisible(m_storeFailed, state.storeFailed);
    // Focus is set only when the page comes to the front; later states, such as those around a
    // store, return here without moving it.
    if (m_pages->currentWidget() == m_content) return;
    m_pages->setCurrentWidget(m_content);
    if (empty)
        m_add->setFocus();
    else
        m_list->setFocus();
}

HookMakerScreen *HooksListScreen::openMaker(const std::optional<Hook> &hook) {
    if (!m_shown || m_shown->saving) return nullptr;
    // Without a hook the maker starts from a default one. The empty last member leaves the choice
    // of conditions to the maker's own default.
    auto *maker = new HookMakerScreen(m_context, {hook.value_or(Hook{}), m_setup.dark, {}});
    connect(maker, &HookMakerScreen::confirmed, this,
            [this](const Hook &made) { m_bloc->add(WidgetHooksUpdateServer{made}); });
    if (m_context.navigator) {
        m_context.navigator->open(maker);
    } else {
        // Without a navigator the maker is a parentless window that must free itself;
        // deleteLater() waits until the method that emitted the signal has finished.
        connect(maker, &HookMakerScreen::closeRequested, maker, &QObject::deleteLater);
        maker->show();
    }
    return maker;
}

void HooksListScreen::openRowMenu(int row) {
    if (!m_shown || row < 0 || row >= m_model->rowCount()) return;
    const AppLocalizations &texts = m_context.texts();
    // The edit action carries this copy, so it opens the hook that was pressed whatever the model
    // holds by then.
    const Hook hook = m_model->row(row);
    popupEditDeleteMenu(
        m_list, m_model->index(row), texts.hooksEdit(), texts.hooksDelete(), m_setup.dark,
        [this, hook] { openMaker(hook); }, [this, row] { removeRow(row); });
}

void HooksListScreen::removeRow(int row) {
    if (!m_shown || m_shown->saving || row < 0 || row >= m_model->rowCount()) return;
    // Only the request is made here: the bloc removes every hook with this code, and the row goes
    // when its next state is drawn.
    m_bloc->add(WidgetHooksDelete{m_model->row(row)});
}

void HooksListScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
