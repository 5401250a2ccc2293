/*
 * Lists a widget's help-center categories and turns what the operator does with them into a whole
 * new category list for the bloc. Data runs in a circle: an action reads the shown state, builds a
 * changed list and hands it to change(), and the screen redraws only when the bloc's next state
 * reaches showState(). m_shown holds the last loaded state, and is empty while loading or after a
 * failed load, which turns the category actions off. Dialogs run nested event loops, so what
 * follows them checks again that the screen and its state still exist. The article maker reports
 * through signals instead, and the category's articles reopen after it by a timer.
 */
#include "ui/help_center/help_center_settings_screen.h"

#include "app/app_context.h"
#include "core/connection_notice.h"
#include "core/l10n/app_localizations.h"
#include "core/list_moves.h"
#include "ui/help_center/article_maker_screen.h"
#include "ui/help_center/bloc/help_center_settings_bloc.h"
#include "ui/help_center/category_list_model.h"
#include "ui/help_center/delete_question.h"
#include "ui/help_center/help_cat_title_screen.h"
#include "ui/help_center/help_center_edits.h"
#include "ui/help_center/help_questions_dialog_screen.h"
#include "ui/utils/action_row_delegate.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/form_parts.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/notice_box.h"
#include "ui/utils/reorder_list_view.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/row_menu.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kListWidth = 500;
// After a store the category's articles show again once the list has settled; after Back from the
// maker, once the maker has gone.
constexpr int kReopenAfterStoreMs = 500;
constexpr int kReopenAfterBackMs = 600;

} // namespace

// m_setup must be declared before m_bloc in the class, because the bloc is created from
// m_setup.widget after `setup` has been moved away.
HelpCenterSettingsScreen::HelpCenterSettingsScreen(UiContext &context, Setup setup, QWidget *parent,
                                                   bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(HelpCenterSettingsBloc::create(context.app(), m_setup.widget)) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame = buildSettingsFrame(this, texts.hcTitle(), m_setup.widget.name,
                                                   texts.hcLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &HelpCenterSettingsScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this,
            [this] { m_bloc->add(HelpCenterSettingsEventLoad{}); });
    m_listPage = buildListPage();
    m_pages->addWidget(m_listPage);
    m_rowMenu = new QMenu(this);
    // Connected before the load event is added, so that no state the load brings can be missed.
    // With `load` false nothing is requested, and showState() is called from outside.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    if (load) m_bloc->add(HelpCenterSettingsEventLoad{});
}

// The bloc is shared, so dropping this pointer need not end it; it is closed explicitly when the
// screen goes.
HelpCenterSettingsScreen::~HelpCenterSettingsScreen() {
    m_bloc->close();
}

// Returns the centring wrapper, not the inner page. m_listPage is therefore the widget that
// m_pages holds, which the comparison in showState() relies on.
QWidget *HelpCenterSettingsScreen::buildListPage() {
    const AppLocalizations &texts = m_context.texts();
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 12, 0, 16);
    column->setSpacing(10);
    m_banner = new NoticeBox(QStringLiteral("info"), texts.hcAttachBanner(),
                             Theme::forMode(m_setup.dark).primary(), page);
    m_banner->setVisible(m_setup.attach);
    column->addWidget(m_banner);
    m_model = new CategoryListModel(this);
    m_list = new ReorderListView(page);
    m_list->setObjectName(QStringLiteral("hcCategories"));
    m_list->setModel(m_model);
    auto *delegate = new ActionRowDelegate(QStringLiteral("folder"), QString(),
                                           ActionRowDelegate::Tone::Primary, m_setup.dark, m_list);
    delegate->setDetailRole(CategoryListModel::DescriptionRole);
    m_list->setItemDelegate(delegate);
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAccessibleName(texts.hcTitle());
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex &index) { openRowMenu(index.row()); });
    // Brings the keyboard's Enter to the same menu as a click.
    connect(m_list, &QListView::activated, this,
            [this](const QModelIndex &index) { openRowMenu(index.row()); });
    // While an article is being chosen the categories stay as they are.
    if (!m_setup.attach) {
        connect(m_list, &ReorderListView::moveRequested, this, &HelpCenterSettingsScreen::moveCategory);
        // The widget context limits the Delete key to the time the list itself has the focus.
        // Without a current row the index gives -1, which removeCategory() turns away.
        auto *remove = new QShortcut(QKeySequence::Delete, m_list, nullptr, nullptr, Qt::WidgetShortcut);
        connect(remove, &QShortcut::activated, this,
                [this] { removeCategory(m_list->currentIndex().row()); });
    }
    column->addWidget(m_list, 1);
    m_empty = new QLabel(texts.hcEmpty(), page);
    m_empty->setProperty("role", QStringLiteral("muted"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    column->addWidget(m_empty, 1);
    m_storeFailed = dangerLine(texts.hcStoreFailed(), m_setup.dark, page);
    m_storeFailed->setObjectName(QStringLiteral("hcStoreFailed"));
    m_storeFailed->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_storeFailed);
    m_add = textButton(texts.hcAddCategory(), QStringLiteral("hcAddCategory"), page);
    connect(m_add, &QPushButton::clicked, this, &HelpCenterSettingsScreen::addCategory);
    column->addWidget(m_add, 0, Qt::AlignHCenter);
    return centeredColumn(page, kListWidth, this);
}

bool HelpCenterSettingsScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

bool HelpCenterSettingsScreen::showsRetry() const {
    return m_pages->currentWidget() == m_failed;
}

// Draws one state. Anything but a loaded state clears m_shown first, so a dialog that is still
// open finds no state when it ends and its answer is dropped.
void HelpCenterSettingsScreen::showState(const HelpCenterSettingsState &state) {
    const auto *loaded = std::get_if<HelpCenterSettingsLoaded>(&state);
    if (!loaded) {
        m_shown.reset();
        if (std::holds_alternative<HelpCenterSettingsLoadFailed>(state))
            m_failed->showIn(m_pages);
        else
            m_pages->setCurrentWidget(m_loading);
        return;
    }
    // Said once, as the change that was refused ends.
    if (loaded->featuredStoreFailed && !(m_shown && m_shown->featuredStoreFailed))
        m_context.app().connectionNotice().say(m_context.texts().hcFeaturedNotStored());
    // Replaced only after the check above, which needs the previous state. If featuredStoreFailed
    // comes as false, true, true, the notice is said at the second state and not at the third.
    m_shown = *loaded;
    m_model->setRows(loaded->categories);
    const bool none = m_model->rowCount() == 0;
    m_empty->setVisible(none);
    m_list->setVisible(!none);
    setBannerVisible(m_storeFailed, loaded->storeFailed);
    // The whole page is disabled during a save, so that a second change cannot be started from a
    // list that is about to be replaced.
    m_listPage->setEnabled(!loaded->saving);
    if (loaded->reopen) reopenLater(*loaded->reopen, kReopenAfterStoreMs);
    // Focus and selection are set only on arrival from the loading or retry page. A state that
    // comes while the list is already in front, as after a store, must not pull the operator back
    // to the first row.
    if (m_pages->currentWidget() == m_listPage) return;
    m_pages->setCurrentWidget(m_listPage);
    if (none) {
        m_add->setFocus();
    } else {
        m_list->setCurrentIndex(m_model->index(0));
        m_list->setFocus();
    }
}

QList<HelpCat> HelpCenterSettingsScreen::categories() const {
    return m_shown ? m_shown->categories : QList<HelpCat>();
}

// Looks the code up in the list as it is now, so a category that has been removed since the code
// was noted gives none.
std::optional<HelpCat> HelpCenterSettingsScreen::category(const QString &code) const {
    for (const HelpCat &each : categories()) {
        if (each.code == code) return each;
    }
    return std::nullopt;
}

// Sends the complete list, not a difference. m_shown is not touched here: categories() keeps
// returning the old list until the bloc answers with a new state. `reopen` is the code of the
// category whose articles should show again afterwards.
void HelpCenterSettingsScreen::change(QList<HelpCat> changed, std::optional<QString> reopen) {
    m_bloc->add(HelpCenterSettingsCatChanged{std::move(changed), std::move(reopen)});
}

// Only while the screen is the one in front: the operator may have gone on elsewhere in the meantime.
void HelpCenterSettingsScreen::reopenLater(const QString &categoryCode, int delayMs) {
    // The screen is the timer's context, so the call is dropped if the screen is destroyed first.
    // The conditions are read when the delay ends, not when it starts; an open modal dialog or a
    // running save means the articles are not opened at all, and there is no second try.
    QTimer::singleShot(delayMs, this, [this, categoryCode] {
        if (isVisible() && !QApplication::activeModalWidget() && m_shown && !m_shown->saving)
            openQuestions(categoryCode);
    });
}

void HelpCenterSettingsScreen::openRowMenu(int row) {
    if (!m_shown || m_shown->saving || row < 0 || row >= m_model->rowCount()) return;
    const HelpCat chosen = m_model->row(row);
    // In attach mode there is nothing to edit, so a press goes straight to the articles.
    if (m_setup.attach) return openQuestions(chosen.code);
    const AppLocalizations &texts = m_context.texts();
    const Theme theme = Theme::forMode(m_setup.dark);
    // One menu serves all rows. Clearing it deletes the earlier actions together with their
    // connections, so handlers for previously pressed rows do not pile up.
    m_rowMenu->clear();
    connect(m_rowMenu->addAction(materialIcon(QStringLiteral("article"), theme.text()), texts.hcQuestions()),
            &QAction::triggered, this, [this, code = chosen.code] { openQuestions(code); });
    connect(m_rowMenu->addAction(materialIcon(QStringLiteral("edit"), theme.text()), texts.hcEditCategory()),
            &QAction::triggered, this, [this, row] { editCategory(row); });
    m_rowMenu->addSeparator();
    connect(m_rowMenu->addAction(materialIcon(QStringLiteral("delete_outline"), theme.danger()),
                                 texts.hcDelete()),
            &QAction::triggered, this, [this, row] { removeCategory(row); });
    popupUnderRow(m_rowMenu, m_list, m_model->index(row));
}

void HelpCenterSettingsScreen::addCategory() {
    if (!m_shown || m_shown->saving) return;
    const QPointer<HelpCenterSettingsScreen> alive(this); // the dialog runs its own event loop
    const std::optional<HelpCat> made =
        HelpCatTitleScreen::edit(m_context, this, help_center_edits::newCategory(), m_setup.dark);
    // `alive` is tested first because m_shown is a member and may not be read once the screen is
    // gone.
    if (!alive || !made || !m_shown) return;
    // The list is read after the dialog has closed, so a state that arrived in the meantime is
    // built upon and not overwritten.
    QList<HelpCat> grown = categories();
    grown.append(*made);
    change(std::move(grown));
}

// The row serves only to read the category before the dialog opens. The result is put back by its
// code, since rows may have shifted by then.
void HelpCenterSettingsScreen::editCategory(int row) {
    if (!m_shown || row < 0 || row >= m_model->rowCount()) return;
    const QPointer<HelpCenterSettingsScreen> alive(this);
    const std::optional<HelpCat> edited =
        HelpCatTitleScreen::edit(m_context, this, m_model->row(row), m_setup.dark);
    if (!alive || !edited || !m_shown) return;
    change(help_center_edits::withCategory(categories(), *edited));
}

void HelpCenterSettingsScreen::removeCategory(int row) {
    if (!m_shown || m_shown->saving || row < 0 || row >= m_model->rowCount()) return;
    // The code is noted before the question is asked, because the row may stand for another
    // category once it is answered.
    const QString code = m_model->row(row).code;
    const QPointer<HelpCenterSettingsScreen> alive(this);
    if (!confirmHelpDelete(this, m_context.texts()) || !alive || !m_shown) return;
    change(help_center_edits::withoutCategory(categories(), code));
}

void HelpCenterSettingsScreen::moveCategory(int from, int dropAt) {
    if (!m_shown || m_shown->saving) return;
    const QList<HelpCat> moved = movedInList(categories(), from, dropAt);
    // A drop that leaves the order as it was is not sent, which spares a needless store.
    if (moved == categories()) return;
    const QString code = categories().value(from).code;
    change(moved);
    // Keeps the selection on the category that was moved, found by its code. If moving A turns A,
    // B, C into B, C, A, the code of A matches at row 2. A move keeps the number of rows, so that
    // index exists even if the model still holds the old order.
    for (int row = 0; row < moved.size(); ++row) {
        if (moved.at(row).code == code) m_list->setCurrentIndex(m_model->index(row));
    }
}

void HelpCenterSettingsScreen::openQuestions(const QString &categoryCode) {
    const std::optional<HelpCat> held = category(categoryCode);
    if (!held) return;
    const QPointer<HelpCenterSettingsScreen> alive(this);
    const std::optional<HelpQustion> article =
        HelpQuestionsDialogScreen::pick(m_context, this, *held, m_setup.attach, m_setup.dark);
    if (!alive || !article) return;
    if (m_setup.attach) {
        // The article goes out before the request to close, so the receiver has it by the time it
        // takes the screen away.
        Q_EMIT articleChosen(*article);
        Q_EMIT closeRequested();
        return;
    }
    openMaker(categoryCode, *article);
}

ArticleMakerScreen *HelpCenterSettingsScreen::openMaker(const QString &categoryCode,
                                                        const HelpQustion &article) {
    auto *maker =
        new ArticleMakerScreen(m_context, {article.elements, !article.title.isEmpty(), m_setup.dark});
    // Shared by the three handlers below, which outlive this method. It separates an answer from
    // plain Back: after an answer the bloc's state brings the reopening, after Back closed() does.
    // Without it both would schedule one.
    auto answered = std::make_shared<bool>(false);
    connect(maker, &ArticleMakerScreen::submitted, this,
            [this, answered, categoryCode, code = article.code](const QList<HelpElement> &elements) {
                *answered = true;
                // The current categories are read at submission, so changes made while the maker
                // was open are kept.
                change(help_center_edits::withArticle(categories(), categoryCode, code, elements),
                       categoryCode);
            });
    connect(maker, &ArticleMakerScreen::deleted, this, [this, answered, categoryCode, code = article.code] {
        *answered = true;
        change(help_center_edits::withoutArticle(categories(), categoryCode, code), categoryCode);
    });
    // closed() may be called after this screen has been destroyed, and a raw `this` would then
    // dangle.
    const QPointer<HelpCenterSettingsScreen> self(this);
    auto closed = [self, answered, categoryCode] {
        if (self && !*answered) self->reopenLater(categoryCode, kReopenAfterBackMs);
    };
    if (m_context.navigator) {
        m_context.navigator->open(maker, closed);
    } else {
        // Without a navigator the maker is a window of its own with no parent, so it has to be
        // deleted here. deleteLater() is used because the maker is still emitting its signal.
        connect(maker, &ArticleMakerScreen::closeRequested, maker, [maker, closed] {
            closed();
            maker->deleteLater();
        });
        maker->show();
    }
    return maker;
}

// Escape asks to close just as the bar's Back does, and is accepted so that it does not travel on
// to a parent.
void HelpCenterSettingsScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
