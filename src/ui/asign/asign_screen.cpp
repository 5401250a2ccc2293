/*
 * Shows a widget's assignment rules and lets the user add, edit and delete them. User actions
 * become events for the bloc, and the list changes only when a state comes back through onState
 * and showState, which picks one of four pages: loading, failed, empty or list. Each action first
 * passes editable, so nothing starts before the first loaded state or while a save is running.
 * Adding and editing both run the rule dialog and send the same update event.
 */
#include "ui/asign/asign_screen.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "ui/asign/asign_delegate.h"
#include "ui/asign/asign_list_model.h"
#include "ui/asign/asign_make_screen.h"
#include "ui/asign/bloc/asign_screen_bloc.h"
#include "ui/utils/activity_indicator.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kListWidth = 500;

} // namespace

AsignScreen::AsignScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(AsignScreenBloc::create(context.app(), m_setup.widget)) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame = buildSettingsFrame(this, texts.asTitle(), m_setup.widget.name,
                                                   texts.asLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &AsignScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this, [this] { m_bloc->add(AsignScreenLoadEvent{}); });
    m_emptyPage = buildEmptyPage(m_pages);
    m_pages->addWidget(m_emptyPage);
    m_listPage = buildListPage(m_pages);
    m_pages->addWidget(m_listPage);
    // Has to follow both page builders, because they assign the widgets handed over here.
    m_lock = SavingLock({m_list, m_emptyAdd, m_listAdd}, m_savingMark);
    m_rowMenu = new QMenu(this);
    // Connected before the load event is added, so a state emitted straight away is not missed.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &AsignScreen::onState);
    if (load) m_bloc->add(AsignScreenLoadEvent{});
}

AsignScreen::~AsignScreen() {
    // Closed explicitly, before the widgets that showState writes to are destroyed.
    m_bloc->close();
}

// The empty page and the list page each get their own button with the same name and action;
// addButton tells which one is in view.
QPushButton *AsignScreen::addButtonFor(QWidget *parent) {
    auto *add = new QPushButton(m_context.texts().asAdd(), parent);
    add->setObjectName(QStringLiteral("asAdd"));
    add->setProperty("role", QStringLiteral("filled"));
    add->setMinimumSize(160, 44);
    connect(add, &QPushButton::clicked, this, &AsignScreen::addRule);
    return add;
}

QWidget *AsignScreen::buildEmptyPage(QWidget *parent) {
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->addStretch(1);
    auto *icon = new MaterialIcon(QStringLiteral("alt_route"), 48, page);
    icon->setColor(Theme::forMode(m_setup.dark).mutedText());
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto *text = new QLabel(m_context.texts().asEmpty(), page);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setProperty("role", QStringLiteral("muted"));
    column->addWidget(text);
    m_emptyAdd = addButtonFor(page);
    column->addWidget(m_emptyAdd, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return centeredColumn(page, kListWidth, parent);
}

QWidget *AsignScreen::buildListPage(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    const QUrl base = m_context.app().config().serviceBaseAddress;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 12, 0, 16);
    column->setSpacing(10);
    m_model = new AsignListModel(texts, base, this);
    m_list = new QListView(page);
    m_list->setObjectName(QStringLiteral("asList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new AsignDelegate({texts.asAllOperators(), texts.asMore()}, m_context.pictures(),
                                              servicePicture(base, QStringLiteral("none")), m_setup.dark,
                                              m_list));
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAccessibleName(texts.asTitle());
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex &index) { openRowMenu(index.row()); });
    // Clicks come through the connection above; this one lets the keyboard open the menu on the
    // current row.
    connect(m_list, &QListView::activated, this,
            [this](const QModelIndex &index) { openRowMenu(index.row()); });
    // WidgetShortcut limits Delete to when the list itself has the focus. With no current row the
    // index gives -1, which deleteRule turns away.
    auto *remove = new QShortcut(QKeySequence::Delete, m_list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] { deleteRule(m_list->currentIndex().row()); });
    // A picture that arrives late changes nothing in the model, so no row would be repainted by
    // itself. The delegate draws on the viewport, hence the update there rather than on the list.
    connect(&m_context.pictures(), &PictureCache::ready, m_list->viewport(), qOverload<>(&QWidget::update));
    column->addWidget(m_list, 1);
    m_problem = dangerLine(texts.asStoreFailed(), m_setup.dark, page);
    column->addWidget(m_problem);
    m_savingMark = new ActivityIndicator(20, page);
    m_savingMark->setObjectName(QStringLiteral("asSaving"));
    column->addWidget(m_savingMark, 0, Qt::AlignHCenter);
    m_listAdd = addButtonFor(page);
    column->addWidget(m_listAdd, 0, Qt::AlignHCenter);
    return centeredColumn(page, kListWidth, parent);
}

QPushButton *AsignScreen::addButton() const {
    return m_pages->currentWidget() == m_emptyPage ? m_emptyAdd : m_listAdd;
}

QString AsignScreen::shownPage() const {
    QWidget *current = m_pages->currentWidget();
    if (current == m_emptyPage) return QStringLiteral("empty");
    if (current == m_listPage) return QStringLiteral("list");
    if (current == m_failed) return QStringLiteral("failed");
    // Any page other than the three above counts as loading.
    return QStringLiteral("loading");
}

void AsignScreen::onState() {
    showState(m_bloc->state());
}

void AsignScreen::showState(const AsignScreenState &state) {
    if (const auto *loaded = std::get_if<AsignScreenLoaded>(&state)) {
        // Kept for editable and runMaker, which need the saving flag and the memberships between
        // states.
        m_shown = *loaded;
        m_model->setMemberships(loaded->memberships);
        m_model->setRows(loaded->asigns);
        setBannerVisible(m_problem, loaded->storeFailed);
        m_lock.setSaving(loaded->saving);
        // The failure line sits on the list page, so a failed store with no rules left still shows
        // that page; the empty one would hide the message.
        QWidget *page = loaded->asigns.isEmpty() && !loaded->storeFailed ? m_emptyPage : m_listPage;
        // Focus moves only when the page changes. A state that merely starts or ends a save on the
        // same page leaves the focus and the current row to the user.
        if (m_pages->currentWidget() != page) {
            m_pages->setCurrentWidget(page);
            // Starting on the first row lets the arrow keys, Delete and the row menu work without
            // a click.
            if (page == m_listPage && m_model->rowCount() > 0) {
                m_list->setFocus();
                m_list->setCurrentIndex(m_model->index(0));
            } else {
                // Follows setCurrentWidget, because addButton chooses by the page now in view.
                addButton()->setFocus();
            }
        }
    } else if (std::holds_alternative<AsignScreenLoadFailed>(state)) {
        // A failed load carries no saving flag, so the lock is released here rather than left as
        // the last loaded state set it.
        m_lock.setSaving(false);
        m_pages->setCurrentWidget(m_failed);
        m_failed->retryButton()->setFocus();
    } else {
        m_pages->setCurrentWidget(m_loading);
    }
}

bool AsignScreen::editable() const {
    // False until a first loaded state has arrived, so rules cannot be added before the existing
    // ones are known.
    return m_shown && !m_shown->saving;
}

std::optional<Asign> AsignScreen::runMaker(std::optional<Asign> rule) {
    const QList<Di> memberships = m_shown ? m_shown->memberships : QList<Di>();
    // A maker given in the setup takes the place of the dialog and gets the same rule and
    // memberships; none from either means cancelled.
    if (m_setup.makeRule) return m_setup.makeRule(this, std::move(rule), memberships);
    return AsignMakeScreen::make(m_context, this, std::move(rule), memberships, m_setup.dark);
}

void AsignScreen::addRule() {
    if (!editable()) return;
    if (const std::optional<Asign> made = runMaker(std::nullopt)) m_bloc->add(AsignUpdateServer{*made});
}

void AsignScreen::editRule(int row) {
    if (!editable() || row < 0 || row >= m_model->rowCount()) return;
    // The rule is copied into the maker, so the result no longer depends on the row number once
    // the maker returns. It keeps its tag, which marks the update as a change to that rule.
    if (const std::optional<Asign> edited = runMaker(m_model->row(row)))
        m_bloc->add(AsignUpdateServer{*edited});
}

void AsignScreen::deleteRule(int row) {
    // The range is checked here as well as in openRowMenu, since the row may come from the Delete
    // key or from a menu opened before the list changed.
    if (!editable() || row < 0 || row >= m_model->rowCount()) return;
    m_bloc->add(AsignDelete{m_model->row(row)});
}

void AsignScreen::openRowMenu(int row) {
    if (!editable() || row < 0 || row >= m_model->rowCount()) return;
    const AppLocalizations &texts = m_context.texts();
    const Theme theme = Theme::forMode(m_setup.dark);
    // One menu is reused for all rows. Clearing it deletes the earlier actions together with their
    // connections, which still hold the previous row.
    m_rowMenu->clear();
    QAction *edit = m_rowMenu->addAction(materialIcon(QStringLiteral("edit"), theme.text()), texts.asEdit());
    connect(edit, &QAction::triggered, this, [this, row] { editRule(row); });
    QAction *remove = m_rowMenu->addAction(materialIcon(QStringLiteral("delete_outline"), theme.danger()),
                                           texts.asDelete());
    connect(remove, &QAction::triggered, this, [this, row] { deleteRule(row); });
    const QRect rect = m_list->visualRect(m_model->index(row));
    // popup returns at once, so the menu has to be a member and the actions capture the row by
    // value. It hangs from the row's leading corner: bottom right in a right-to-left layout,
    // bottom left otherwise.
    m_rowMenu->popup(m_list->viewport()->mapToGlobal(
        layoutDirection() == Qt::RightToLeft ? rect.bottomRight() : rect.bottomLeft()));
}

void AsignScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        // Escape ends here and is not passed to the base class; other keys keep their usual
        // handling.
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
