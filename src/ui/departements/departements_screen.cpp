/*
 * Shows a widget's departments as a list that can be reordered, with a menu for each row, and
 * sends every edit to the bloc as a complete new list. The screen does not change its own copy:
 * m_shown and the model are replaced when the bloc emits the next list state. Edits start only
 * while editable() holds, and dialogs run inside them, so after a dialog the code reads teams()
 * afresh and finds the department by its contents or code rather than by its row. Retry and the
 * first load send the same reload event.
 */
#include "ui/departements/departements_screen.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "core/random_code.h"
#include "ui/departements/bloc/departements_bloc.h"
#include "ui/departements/departement_operators_screen.h"
#include "ui/departements/departement_title_screen.h"
#include "ui/departements/team_delegate.h"
#include "ui/departements/team_list_edits.h"
#include "ui/departements/team_list_model.h"
#include "ui/utils/activity_indicator.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/danger_line.h"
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
#include "ui/widget_info/widget_info_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kListWidth = 500;
const QString kLandingPage = QStringLiteral("0");

} // namespace

DepartementsScreen::DepartementsScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(DepartementsBloc::create(context.app(), m_setup.widget)) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame = buildSettingsFrame(this, texts.depTitle(), m_setup.widget.name,
                                                   texts.depLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &DepartementsScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this, [this] { m_bloc->add(DepartementsEventReload{}); });
    m_listPage = buildListPage(m_pages);
    m_pages->addWidget(m_listPage);
    // Has to follow buildListPage, which creates the list, the button and the mark handed over
    // here.
    m_lock = SavingLock({m_list, m_new}, m_savingMark);
    m_rowMenu = new QMenu(this);
    // Connected before the reload is asked for, so its first state reaches the screen.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &DepartementsScreen::onState);
    if (load) m_bloc->add(DepartementsEventReload{});
}

DepartementsScreen::~DepartementsScreen() {
    m_bloc->close();
}

QWidget *DepartementsScreen::buildListPage(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 12, 0, 16);
    column->setSpacing(10);
    m_landing =
        new NoticeBox(QStringLiteral("info"), texts.depLandingNote(), Theme::forMode(false).primary(), page);
    connect(m_landing, &NoticeBox::pressed, this, &DepartementsScreen::openWidgetDetails);
    column->addWidget(m_landing);
    m_model = new TeamListModel(this);
    m_list = new ReorderListView(page);
    m_list->setObjectName(QStringLiteral("depList"));
    m_list->setModel(m_model);
    // The list is the parent because setItemDelegate does not take ownership.
    m_list->setItemDelegate(new TeamDelegate(m_setup.dark, m_list));
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAccessibleName(texts.depTitle());
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex &index) { openRowMenu(index.row()); });
    // activated covers opening a row from the keyboard, with the same menu as a click.
    connect(m_list, &QListView::activated, this,
            [this](const QModelIndex &index) { openRowMenu(index.row()); });
    connect(m_list, &ReorderListView::moveRequested, this, &DepartementsScreen::moveTeam);
    column->addWidget(m_list, 1);
    m_empty = new QLabel(texts.depEmpty(), page);
    m_empty->setProperty("role", QStringLiteral("muted"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    column->addWidget(m_empty, 1);
    m_problem = dangerLine(texts.depStoreFailed(), m_setup.dark, page);
    column->addWidget(m_problem);
    m_savingMark = new ActivityIndicator(20, page);
    m_savingMark->setObjectName(QStringLiteral("depSaving"));
    column->addWidget(m_savingMark, 0, Qt::AlignHCenter);
    m_new = new QPushButton(texts.depNew(), page);
    m_new->setObjectName(QStringLiteral("depNew"));
    m_new->setProperty("role", QStringLiteral("text"));
    // Keeps the button from being taken as the default for Enter when the screen sits in a dialog.
    m_new->setAutoDefault(false);
    connect(m_new, &QPushButton::clicked, this, &DepartementsScreen::addTeam);
    column->addWidget(m_new, 0, Qt::AlignHCenter);
    return centeredColumn(page, kListWidth, parent);
}

bool DepartementsScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

void DepartementsScreen::onState() {
    showState(m_bloc->state());
}

void DepartementsScreen::showState(const DepartementsState &state) {
    if (const auto *shown = std::get_if<DepartementsListOfDepartements>(&state)) {
        // Kept through later loading and failure states, as nothing resets it. An edit sent in
        // such a state is dropped by the bloc, which takes changes only while its own state is a
        // list.
        m_shown = *shown;
        setBannerVisible(m_landing, shown->widget.config.tabMode != kLandingPage);
        // The rows come first: the visibility and focus choices below read the model's row count.
        m_model->setRows(shown->widget.config.departements);
        // Without departments the note takes the list's room and stands in the middle of the page.
        m_empty->setVisible(m_model->rowCount() == 0);
        m_list->setVisible(m_model->rowCount() > 0);
        setBannerVisible(m_problem, shown->storeFailed);
        m_lock.setSaving(shown->saving);
        // Focus is set only on entering the page. States that follow an edit arrive with this page
        // already current and leave focus and current row to the user.
        if (m_pages->currentWidget() != m_listPage) {
            m_pages->setCurrentWidget(m_listPage);
            if (m_model->rowCount() > 0) {
                m_list->setFocus();
                m_list->setCurrentIndex(m_model->index(0));
            } else {
                m_new->setFocus();
            }
        }
    } else if (std::holds_alternative<DepartementsLoadFailed>(state)) {
        // A failure state has no store running, so a lock left from an earlier state is lifted.
        m_lock.setSaving(false);
        m_pages->setCurrentWidget(m_failed);
        m_failed->retryButton()->setFocus();
    } else {
        m_pages->setCurrentWidget(m_loading);
    }
}

// Needs m_shown to be set; callers check it, directly or through editable(). The reference points
// into m_shown, whose contents the next list state replaces, so do not keep it across a dialog.
const QList<Team> &DepartementsScreen::teams() const {
    return m_shown->widget.config.departements;
}

bool DepartementsScreen::editable() const {
    return m_shown && !m_shown->saving;
}

void DepartementsScreen::change(QList<Team> teams) {
    m_bloc->add(DepartementsEventTeamsChanged{std::move(teams)});
}

std::optional<Team> DepartementsScreen::runEditor(const Team &team) {
    // A function given in the setup takes the dialog's place, so the edits can run without opening
    // it.
    if (m_setup.editTeam) return m_setup.editTeam(this, team);
    return DepartementTitleScreen::edit(this, team, m_context.texts(), m_setup.dark);
}

void DepartementsScreen::addTeam() {
    if (!editable()) return;
    Team team;
    // The code is set before the editor opens, so the new department already has the key by which
    // deleteTeam finds it.
    team.code = generateCode(10);
    // U+200D is the zero width joiner: it binds the code points around it into one emoji, so the
    // three must stay together.
    team.image = QStringLiteral("\U0001F469\u200D\U0001F4BB");
    // The list is read after the editor closes, since a newer state may have come meanwhile. The
    // new department goes to the end, where visitors are offered it last.
    if (const std::optional<Team> made = runEditor(team); made && m_shown)
        change(teams() + QList<Team>{*made});
}

void DepartementsScreen::editTeam(int row) {
    if (!editable() || row < 0 || row >= teams().size()) return;
    // The row serves only to open the editor. Afterwards the edited department itself is looked
    // up, because rows may have shifted while the dialog was open.
    if (const std::optional<Team> edited = runEditor(teams().at(row)); edited && m_shown)
        change(teamsWithReplaced(teams(), *edited));
}

void DepartementsScreen::chooseOperators(int row) {
    if (!editable() || row < 0 || row >= teams().size()) return;
    // A copy, since the list it comes from can be replaced while the chooser is open.
    const Team team = teams().at(row);
    const std::optional<Team> chosen =
        m_setup.chooseOperators
            ? m_setup.chooseOperators(this, team, m_shown->memberships)
            : DepartementOperatorsScreen::choose(m_context, this, team, m_shown->memberships, m_setup.dark);
    if (chosen && m_shown) change(teamsWithReplaced(teams(), *chosen));
}

void DepartementsScreen::deleteTeam(int row) {
    if (!editable() || row < 0 || row >= teams().size()) return;
    // Remembered instead of the row: if the list changes while the question is open, the same row
    // could hold another department.
    const QString code = teams().at(row).code;
    const AppLocalizations &texts = m_context.texts();
    // Only the answer 1 deletes; any other result, such as a dismissed question, leaves the list
    // as it is.
    if (twoBtnDialog(this, texts.depDeleteTitle(), texts.depDeleteAsk(), texts.depNo(),
                     texts.depYesDelete()) != 1)
        return;
    if (m_shown) change(teamsWithout(teams(), code));
}

void DepartementsScreen::moveTeam(int from, int dropAt) {
    if (!editable()) return;
    const QList<Team> moved = teamsMoved(teams(), from, dropAt);
    // Worked out before the change is sent, while teams() is still the old list in which `from` is
    // valid. A row outside the list yields a default Team, which is normally not found and gives
    // -1.
    const int to = int(moved.indexOf(teams().value(from)));
    change(moved);
    // The current row follows the moved department. The position is held within the rows the model
    // has at this moment.
    if (to >= 0) m_list->setCurrentIndex(m_model->index(std::min(to, m_model->rowCount() - 1)));
}

void DepartementsScreen::openRowMenu(int row) {
    if (!editable() || row < 0 || row >= teams().size()) return;
    const AppLocalizations &texts = m_context.texts();
    const Theme theme = Theme::forMode(m_setup.dark);
    // One menu serves all rows; clear deletes the actions of the previous row, and their
    // connections go with them.
    m_rowMenu->clear();
    const auto add = [this](const QString &icon, const QColor &color, const QString &text,
                            std::function<void()> run) {
        QAction *action = m_rowMenu->addAction(materialIcon(icon, color), text);
        connect(action, &QAction::triggered, this, std::move(run));
        return action;
    };
    // The actions keep the row number, and the methods they call check the range and editable()
    // again, as a new state can arrive while the menu is open.
    add(QStringLiteral("group"), theme.text(), texts.depSelectOperators(),
        [this, row] { chooseOperators(row); });
    add(QStringLiteral("text_fields"), theme.text(), texts.depEditTitle(), [this, row] { editTeam(row); });
    // The second argument is a gap between rows, counted before the department is taken out, so
    // the gap above the previous row is row - 1.
    add(QStringLiteral("arrow_upward"), theme.text(), texts.depMoveUp(), [this, row] {
        moveTeam(row, row - 1);
    })->setEnabled(row > 0);
    add(QStringLiteral("arrow_downward"), theme.text(), texts.depMoveDown(), [this, row] {
        // Gap row + 1 is directly below the department itself and would move nothing. In A, B, C,
        // D, moving B (row 1) down uses gap 3, between C and D, and gives A, C, B, D.
        moveTeam(row, row + 2);
    })->setEnabled(row < teams().size() - 1);
    m_rowMenu->addSeparator();
    add(QStringLiteral("delete_outline"), theme.danger(), texts.depDelete(),
        [this, row] { deleteTeam(row); });
    popupUnderRow(m_rowMenu, m_list, m_model->index(row));
}

// The details screen takes this one's place: the departments show again from the hub, with the new mode.
void DepartementsScreen::openWidgetDetails() {
    // closeRequested may delete this screen, so everything needed later is copied to locals first
    // and no member is used after the signal.
    const QPointer<ScreenNavigator> navigator = m_context.navigator;
    if (!navigator) return;
    UiContext &context = m_context;
    const QString au = m_setup.widget.au;
    const bool dark = m_setup.dark;
    Q_EMIT closeRequested();
    // Checked a second time because the navigator may have gone while the signal was handled; the
    // QPointer is then null.
    if (navigator) navigator->open(new WidgetInfoScreen(context, {au, dark, {}, {}}));
}

void DepartementsScreen::keyPressEvent(QKeyEvent *event) {
    // Escape closes the screen and stops here; other keys go on to the base class.
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
