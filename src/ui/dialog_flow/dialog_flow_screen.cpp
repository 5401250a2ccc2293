/*
 * Draws the bot answers as a list page and an edit page, with loading and retry pages beside them.
 * User actions only add events to the bloc; each state it emits comes back through showState(),
 * which picks the page and fills it. m_shown holds the last loaded state, and the actions check it
 * before they send anything. The texts being edited live in the m_kept strings, apart from the
 * state, so a redraw during or after a store does not overwrite what was typed.
 */
#include "ui/dialog_flow/dialog_flow_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/dialog_flow/bloc/dialog_flow_bloc.h"
#include "ui/dialog_flow/dialog_list_model.h"
#include "ui/utils/action_row_delegate.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/fitted_list_view.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/form_parts.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/row_menu.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/text_direction_follower.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

// Shared by the list and the editor, so the column keeps its width when the pages change.
constexpr int kFormWidth = 500;

// Takes the first entry of w, its parts joined by spaces, and falls back to t when w is empty: a
// first entry of "opening" and "hours" gives "opening hours".
QString pathTitle(const MDialog &node) {
    return node.w.isEmpty() ? node.t : node.w.first().join(u' ');
}

} // namespace

DialogFlowScreen::DialogFlowScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(DialogFlowBloc::create(context.app())) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame =
        buildSettingsFrame(this, texts.dfTitle(), QString(), texts.dfLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &DialogFlowScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this,
            [this] { m_bloc->add(DialogFlowLoadAll{m_setup.widgetAu}); });
    // Both pages must exist before the state connection below, as showState() uses their widgets
    // without checking them.
    m_listPage = buildListPage();
    m_editPage = buildEditPage();
    m_pages->addWidget(m_listPage);
    m_pages->addWidget(m_editPage);
    m_storeFailed = dangerLine(texts.dfStoreFailed(), m_setup.dark, this);
    m_storeFailed->setObjectName(QStringLiteral("dfStoreFailed"));
    m_storeFailed->setAlignment(Qt::AlignHCenter);
    m_storeFailed->setContentsMargins(12, 4, 12, 12);
    // Placed in the screen's own layout under the pages, not inside one of them, so a refused
    // deletion shows it below the list and a refused save below the editor.
    layout()->addWidget(m_storeFailed);
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    // Sent last, when the connection is in place, so the first state is not missed.
    if (load) m_bloc->add(DialogFlowLoadAll{m_setup.widgetAu});
}

DialogFlowScreen::~DialogFlowScreen() {
    // The bloc is held by a shared pointer, so letting go of it need not destroy it; the screen
    // closes it explicitly.
    m_bloc->close();
}

QWidget *DialogFlowScreen::buildListPage() {
    const AppLocalizations &texts = m_context.texts();
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 12, 0, 16);
    layout->setSpacing(10);
    m_pathLayout = new QHBoxLayout;
    m_pathLayout->setSpacing(2);
    // The stretch stays behind the path buttons, which drawPath() inserts by index in front of it,
    // and so keeps them at the leading edge.
    m_pathLayout->addStretch(1);
    layout->addLayout(m_pathLayout);

    m_model = new DialogListModel(this);
    m_list = new FittedListView(column);
    m_list->setObjectName(QStringLiteral("dfList"));
    m_list->setModel(m_model);
    auto *delegate = new ActionRowDelegate(QStringLiteral("question_answer"), texts.dfMore(),
                                           ActionRowDelegate::Tone::Primary, m_setup.dark, m_list);
    delegate->setDetailRole(DialogListModel::AnswerRole);
    m_list->setItemDelegate(delegate);
    m_list->setAccessibleName(texts.dfTitle());
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex &index) { openRowMenu(index.row()); });
    connect(m_list, &QListView::activated, this,
            [this](const QModelIndex &index) { openRowMenu(index.row()); });
    // Limited to the list's own focus, so Delete pressed in a text field still deletes text. With
    // no current row the index gives -1, which removeRow() turns away.
    auto *remove = new QShortcut(QKeySequence::Delete, m_list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] { removeRow(m_list->currentIndex().row()); });
    layout->addWidget(m_list);

    m_empty = new QWidget(column);
    auto *empty = new QVBoxLayout(m_empty);
    empty->setContentsMargins(0, 24, 0, 0);
    empty->addWidget(emptyMark(QStringLiteral("Q/A"), m_setup.dark, m_empty));
    auto *explain = new QLabel(texts.dfEmpty(), m_empty);
    explain->setWordWrap(true);
    explain->setAlignment(Qt::AlignCenter);
    empty->addWidget(explain);
    layout->addWidget(m_empty);
    m_add = textButton(texts.dfAddNew(), QStringLiteral("dfAddNew"), column);
    connect(m_add, &QPushButton::clicked, this, &DialogFlowScreen::addNew);
    layout->addWidget(m_add, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return scrollingColumn(column, kFormWidth);
}

QWidget *DialogFlowScreen::buildEditPage() {
    const AppLocalizations &texts = m_context.texts();
    const Theme theme = Theme::forMode(m_setup.dark);
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 16, 0, 16);
    layout->setSpacing(10);
    layout->addWidget(new QLabel(texts.dfQuestionTitle(), column));
    m_title = new QLineEdit(column);
    m_title->setObjectName(QStringLiteral("dfQuestionTitle"));
    m_title->setAccessibleName(texts.dfQuestionTitle());
    m_title->setMinimumHeight(40);
    m_context.focus().setGlobalFocous(m_title, QStringLiteral("botQaTitle"), false);
    // textEdited reports typing only, so the setText() in drawEditor() does not come back here as
    // a change by the user.
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString &text) { m_keptTitle = text; });
    layout->addWidget(m_title);
    m_answer = new QPlainTextEdit(column);
    TextDirectionFollower::follow(m_answer);
    checkSpelling(m_answer, m_context);
    m_answer->setObjectName(QStringLiteral("dfAnswer"));
    m_answer->setPlaceholderText(texts.dfAnswerHint());
    m_answer->setAccessibleName(texts.dfAnswerHint());
    // Tab moves on to the buttons instead of putting a tab character into the answer.
    m_answer->setTabChangesFocus(true);
    m_answer->setMinimumHeight(200);
    m_context.focus().setGlobalFocous(m_answer, QStringLiteral("dialogFlowContentText"), false);
    // Unlike the title's signal this one also fires for setPlainText(); that is harmless because
    // drawEditor() sets the kept answer itself.
    connect(m_answer, &QPlainTextEdit::textChanged, this, [this] { m_keptAnswer = m_answer->toPlainText(); });
    layout->addWidget(m_answer);

    auto *buttons = new QHBoxLayout;
    m_cancel = iconToolButton(QStringLiteral("close"), theme.danger(), texts.dfCancel(), 26, column);
    m_cancel->setObjectName(QStringLiteral("dfCancel"));
    connect(m_cancel, &QToolButton::clicked, this, &DialogFlowScreen::cancel);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    m_ok = new BusyButton(texts.dfOk(), column);
    m_ok->setObjectName(QStringLiteral("dfOk"));
    m_ok->setFixedSize(160, 46);
    connect(m_ok, &BusyButton::pressedWhenIdle, this, &DialogFlowScreen::confirm);
    buttons->addWidget(m_ok);
    buttons->addStretch(1);
    buttons->addSpacing(m_cancel->sizeHint().width()); // keeps OK in the middle
    layout->addLayout(buttons);
    layout->addStretch(1);
    // Plain Enter makes a new line in the answer, so confirming from the keyboard takes Ctrl as
    // well. This path bypasses the OK button and its busy state, which is why confirm() checks for
    // a running store itself.
    onCtrlEnter(column, [this] { confirm(); });
    return scrollingColumn(column, kFormWidth);
}

bool DialogFlowScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

bool DialogFlowScreen::showsEditor() const {
    return m_pages->currentWidget() == m_editPage;
}

bool DialogFlowScreen::showsRetry() const {
    return m_pages->currentWidget() == m_failed;
}

// Without a loaded state m_shown is emptied, which makes the row actions, adding and confirming do
// nothing until a read succeeds.
void DialogFlowScreen::showState(const DialogFlowState &state) {
    const auto *loaded = std::get_if<DialogFlowLoaded>(&state);
    if (!loaded) {
        m_shown.reset();
        setBannerVisible(m_storeFailed, false);
        if (std::holds_alternative<DialogFlowLoadFailed>(state))
            m_failed->showIn(m_pages);
        else
            m_pages->setCurrentWidget(m_loading);
        return;
    }
    m_shown = *loaded;
    setBannerVisible(m_storeFailed, loaded->storeFailed);
    if (loaded->edit)
        drawEditor(*loaded);
    else
        drawList(*loaded);
}

void DialogFlowScreen::drawList(const DialogFlowLoaded &state) {
    // Without this, the next node opened would show the texts of the one just left, as
    // drawEditor() prefers kept texts to the node's.
    clearKept(); // the editor's texts go with it
    drawPath(state.path);
    m_model->setRows(DialogFlowBloc::children(state.dialogFlow, state.path));
    m_empty->setVisible(m_model->rowCount() == 0);
    // Disabled while a store runs, so no second change can start from the list. This comes before
    // the focus calls below because Qt gives no focus to a disabled widget.
    m_listPage->setEnabled(!state.saving);
    // Focus is placed only on arriving at the page; a redraw of the list already shown leaves it
    // where the user put it.
    if (m_pages->currentWidget() == m_listPage) return;
    m_pages->setCurrentWidget(m_listPage);
    if (m_model->rowCount() > 0)
        m_list->setFocus();
    else
        m_add->setFocus();
}

// Buttons are reused and their number is matched to the path: going from three entries to one
// deletes the last two, then the remaining one gets its text again.
void DialogFlowScreen::drawPath(const QList<MDialog> &path) {
    while (m_pathButtons.size() > path.size())
        delete m_pathButtons.takeLast();
    while (m_pathButtons.size() < path.size()) {
        const int at = int(m_pathButtons.size());
        auto *entry = textButton(QString(), QStringLiteral("dfPath%1").arg(at), m_listPage);
        // Only the position is captured and the node is looked up at the click, so a reused button
        // follows the path now shown. The bounds check covers a path that has become shorter.
        connect(entry, &QPushButton::clicked, this, [this, at] {
            if (m_shown && at < m_shown->path.size()) m_bloc->add(DialogBackTo{m_shown->path.at(at)});
        });
        m_pathLayout->insertWidget(at, entry);
        m_pathButtons.append(entry);
    }
    const QString chevron =
        layoutDirection() == Qt::RightToLeft ? QStringLiteral(" ‹") : QStringLiteral(" ›");
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QString title = i == 0 ? m_context.texts().dfRoot() : pathTitle(path.at(i));
        // The title is wrapped in Unicode isolate marks (U+2068 and U+2069), so a title written in
        // the other direction cannot move the chevron to its wrong side.
        m_pathButtons.at(i)->setText(QChar(0x2068) + title + QChar(0x2069) + chevron);
    }
}

// The editor starts from the node only when it holds nothing of its own.
void DialogFlowScreen::drawEditor(const DialogFlowLoaded &state) {
    // Three empty strings mean that nothing is kept. After OK they were cleared, so the saving
    // state fills them from the node just sent; anything typed during the store then survives the
    // state that reports a refusal.
    if (m_keptTitle.isEmpty() && m_keptAnswer.isEmpty() && m_keptArticle.isEmpty()) {
        m_keptTitle = state.editing.t;
        m_keptAnswer = state.editing.r;
        m_keptArticle = state.editing.a;
    }
    // Set only when different, as setting a text again would move the cursor and drop the undo
    // history while someone is typing.
    if (m_title->text() != m_keptTitle) m_title->setText(m_keptTitle);
    if (m_answer->toPlainText() != m_keptAnswer) m_answer->setPlainText(m_keptAnswer);
    m_ok->setBusy(state.saving);
    if (m_pages->currentWidget() == m_editPage) return;
    m_pages->setCurrentWidget(m_editPage);
    m_title->setFocus();
}

void DialogFlowScreen::openRowMenu(int row) {
    if (!m_shown || m_shown->saving || row < 0 || row >= m_model->rowCount()) return;
    const AppLocalizations &texts = m_context.texts();
    // The menu keeps the row number, not the node; editRow() and removeRow() check it again
    // because the list may have changed while the menu was open.
    popupEditDeleteMenu(
        m_list, m_model->index(row), texts.dfEdit(), texts.dfDelete(), m_setup.dark,
        [this, row] { editRow(row); }, [this, row] { removeRow(row); });
}

void DialogFlowScreen::editRow(int row) {
    if (!m_shown || row < 0 || row >= m_model->rowCount()) return;
    // Must come before the event, or texts still kept would be shown in place of the chosen row's.
    clearKept();
    m_bloc->add(DialogEdit{m_model->row(row)});
}

void DialogFlowScreen::removeRow(int row) {
    // Checked here too, since the Delete shortcut does not pass through openRowMenu(). There is no
    // question first; the bloc puts the row back if the service refuses.
    if (!m_shown || m_shown->saving || row < 0 || row >= m_model->rowCount()) return;
    m_bloc->add(DialogDelete{m_model->row(row).c});
}

void DialogFlowScreen::addNew() {
    if (!m_shown || m_shown->saving) return;
    // Has no code, which is how the bloc recognises a new node; it gets its code and parent on
    // saving.
    MDialog fresh;
    fresh.a = m_keptArticle;
    m_bloc->add(DialogEdit{fresh});
}

void DialogFlowScreen::confirm() {
    if (!m_shown || !m_shown->edit || m_shown->saving) return;
    // Starts from the node being edited, so its code and the fields without an input here go back
    // unchanged. Without the code, each OK would add another node.
    MDialog node = m_shown->editing;
    node.t = m_title->text();
    node.r = m_answer->toPlainText();
    node.a = m_keptArticle;
    // Comes after the node is built, since m_keptArticle is read above. The input fields are not
    // emptied, so the text stays visible while it is stored.
    clearKept();
    m_bloc->add(DialogEditSave{node});
}

// Drops the typed texts and asks for the list; a store already under way is not stopped.
void DialogFlowScreen::cancel() {
    clearKept();
    m_bloc->add(DialogBackToList{});
}

void DialogFlowScreen::clearKept() {
    m_keptTitle.clear();
    m_keptAnswer.clear();
    m_keptArticle.clear();
}

// Esc leaves the editor without keeping its changes, and the screen from the list.
void DialogFlowScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // On the loading and retry pages Esc closes the screen too, as only the editor has something
    // to leave first.
    if (showsEditor())
        cancel();
    else
        Q_EMIT closeRequested();
}

} // namespace nuvaro
