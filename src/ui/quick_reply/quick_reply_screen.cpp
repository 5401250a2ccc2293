/*
 * Shows one widget's quick replies and turns clicks and keys into events for the bloc. The
 * constructor builds the pages, connects to the bloc's state changes and then asks for the data.
 * Each state that comes back goes through onState to showState, which picks the page and hands
 * form states on to showForm. Buttons and keys do not switch pages themselves; they add an event,
 * and the page follows from the next state. m_form keeps the last form state, which confirming and
 * deleting read to know which reply is open and whether a store is running.
 */
#include "ui/quick_reply/quick_reply_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/quick_reply/bloc/quick_reply_bloc.h"
#include "ui/quick_reply/quick_reply_delegate.h"
#include "ui/quick_reply/quick_reply_list_model.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/light_input.h"
#include "ui/utils/retry_panel.h"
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
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

// Used for the list as well as the form, so both get the same column width.
constexpr int kFormWidth = 500;
const QSize kButton(180, 49);

} // namespace

// The page builders read m_context and m_setup and take m_pages as parent, so they run only after
// the frame has supplied the stack. With `load` false nothing is requested, and the page changes
// only once a state is passed in.
QuickReplyScreen::QuickReplyScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(QuickReplyBloc::create(context.app())) {
    const AppLocalizations &texts = context.texts();
    // Reads m_setup, because `setup` was moved from in the initialiser list.
    const SettingsFrame frame = buildSettingsFrame(this, texts.quickReplyTitle(), m_setup.widget.name,
                                                   texts.quickReplyLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &QuickReplyScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    // A retry sends the same request as the first load, for the same widget.
    connect(m_failed, &RetryPanel::retryRequested, this,
            [this] { m_bloc->add(QuickReplyGetData{m_setup.widget}); });
    m_empty = buildEmpty(m_pages);
    m_listPage = buildList(m_pages);
    m_formPage = buildForm(m_pages);
    for (QWidget *page : {m_empty, m_listPage, m_formPage})
        m_pages->addWidget(page);
    // Connected before the first request, so a state that comes while the event is being added is
    // not missed.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &QuickReplyScreen::onState);
    if (load) m_bloc->add(QuickReplyGetData{m_setup.widget});
}

QuickReplyScreen::~QuickReplyScreen() {
    // The bloc is held by a shared pointer, so dropping ours need not end it; closing it is a step
    // of its own.
    m_bloc->close();
}

// Called once for the empty page and once for the list page, since a widget can have only one
// parent. Both buttons carry the same object name, so a search by name from the screen does not
// tell them apart; addButton() does.
QPushButton *QuickReplyScreen::makeAddButton(QWidget *parent) {
    auto *add = new QPushButton(m_context.texts().quickReplyAdd(), parent);
    add->setObjectName(QStringLiteral("quickReplyAdd"));
    add->setProperty("role", QStringLiteral("filled"));
    add->setFixedSize(kButton);
    add->setCursor(Qt::PointingHandCursor);
    connect(add, &QPushButton::clicked, this, [this] { m_bloc->add(QuickReplyAdd{}); });
    return add;
}

QWidget *QuickReplyScreen::buildEmpty(QWidget *parent) {
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    // This stretch and the one at the end share the spare height, which keeps the text and button
    // in the middle.
    column->addStretch();
    auto *text = new QLabel(m_context.texts().quickReplyEmpty(), page);
    text->setObjectName(QStringLiteral("quickReplyEmpty"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setProperty("role", QStringLiteral("muted"));
    column->addWidget(text);
    m_emptyAdd = makeAddButton(page);
    column->addWidget(m_emptyAdd, 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}

// Has to run before the first state arrives, because showState fills m_model and moves the focus
// to m_list.
QWidget *QuickReplyScreen::buildList(QWidget *parent) {
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 12, 0, 16);
    m_model = new QuickReplyListModel(this);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("quickReplyList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new QuickReplyDelegate(m_context.texts().quickReplyEdit(), m_setup.dark, m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // A click or Enter opens the form page, so the view must not start an editor inside the row.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setCursor(Qt::PointingHandCursor);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // The row is read from the model when the event happens, so the form gets the reply as the
    // list holds it at that moment.
    auto edit = [this](const QModelIndex &index) {
        if (index.isValid()) m_bloc->add(QuickReplyEdit{m_model->row(index.row())});
    };
    connect(m_list, &QListView::clicked, this, edit);
    // Adds the keyboard: Enter on the current row opens it as a click does.
    connect(m_list, &QListView::activated, this, edit);
    column->addWidget(centeredColumn(m_list, kFormWidth, page), 1);
    m_listAdd = makeAddButton(page);
    column->addWidget(m_listAdd, 0, Qt::AlignHCenter);
    return page;
}

// The change signals are connected near the end, once the title, the content and m_ok exist,
// because updateOk uses all three.
QWidget *QuickReplyScreen::buildForm(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(12);
    m_title = new LightInput(QString(), QString(), texts.quickReplyFieldTitle(), m_setup.dark, nullptr, form);
    m_title->setObjectName(QStringLiteral("quickReplyTitle"));
    column->addWidget(m_title);
    m_content = new QPlainTextEdit(form);
    TextDirectionFollower::follow(m_content);
    checkSpelling(m_content, m_context);
    m_content->setObjectName(QStringLiteral("quickReplyContent"));
    m_content->setPlaceholderText(texts.quickReplyContent());
    m_content->setAccessibleName(texts.quickReplyContent());
    // Tab moves on to the next control instead of putting a tab character into the reply.
    m_content->setTabChangesFocus(true);
    m_context.focus().setGlobalFocous(m_content, QStringLiteral("quickReplyExpanded"), false);
    column->addWidget(m_content, 1);
    m_formFailed = dangerLine(texts.quickReplyStoreFailed(), m_setup.dark, form);
    column->addWidget(m_formFailed);
    auto *buttons = new QHBoxLayout;
    m_cancel = new QPushButton(texts.quickReplyCancel(), form);
    m_cancel->setObjectName(QStringLiteral("quickReplyCancel"));
    m_cancel->setMinimumHeight(kButton.height());
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_bloc->add(QuickReplyAddCancel{}); });
    m_ok = new BusyButton(texts.quickReplyOk(), form);
    m_ok->setObjectName(QStringLiteral("quickReplyOk"));
    m_ok->setFixedSize(kButton);
    m_ok->setDefault(true);
    connect(m_ok, &BusyButton::pressedWhenIdle, this, &QuickReplyScreen::confirm);
    m_delete = new QPushButton(texts.quickReplyDelete(), form);
    m_delete->setObjectName(QStringLiteral("quickReplyDelete"));
    m_delete->setMinimumHeight(kButton.height());
    m_delete->setStyleSheet(
        QStringLiteral("color: %1;").arg(cssColor(Theme::forMode(m_setup.dark).danger())));
    connect(m_delete, &QPushButton::clicked, this, [this] {
        // The delete uses the reply the form was opened on, not the text typed since. A new reply
        // has none, and a running store blocks it.
        if (m_form && m_form->reply && !m_form->busy) m_bloc->add(QuickReplyDelete{*m_form->reply});
    });
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addStretch(1);
    buttons->addWidget(m_delete);
    column->addLayout(buttons);
    connect(m_title->controller(), &QLineEdit::textChanged, this, &QuickReplyScreen::updateOk);
    // Enter in the title moves on to the content and does not confirm, as the content may still be
    // empty.
    connect(m_title->controller(), &QLineEdit::returnPressed, this, [this] { m_content->setFocus(); });
    connect(m_content, &QPlainTextEdit::textChanged, this, &QuickReplyScreen::updateOk);
    // The content takes Enter as a line break; Ctrl+Enter confirms from anywhere in the form.
    onCtrlEnter(form, [this] { confirm(); });
    return centeredColumn(form, kFormWidth, parent);
}

// On every page but the empty one this gives the list's button, even while the list itself is not
// showing.
QPushButton *QuickReplyScreen::addButton() const {
    return m_pages->currentWidget() == m_empty ? m_emptyAdd : m_listAdd;
}

QLineEdit *QuickReplyScreen::titleField() const {
    return m_title->controller();
}

// "loading" is the answer for whatever page matches none of the comparisons.
QString QuickReplyScreen::shownPage() const {
    const QWidget *page = m_pages->currentWidget();
    if (page == m_empty) return QStringLiteral("empty");
    if (page == m_listPage) return QStringLiteral("list");
    if (page == m_formPage) return QStringLiteral("form");
    if (page == m_failed) return QStringLiteral("failed");
    return QStringLiteral("loading");
}

void QuickReplyScreen::onState() {
    showState(m_bloc->state());
}

// The last branch takes every state not named before it, so a new alternative in the variant lands
// on the failed page until it gets a branch of its own.
void QuickReplyScreen::showState(const QuickReplyState &state) {
    // Taken before m_inForm changes: it tells a form that has just opened from a further state of
    // the same form, whose typed text must stay.
    const bool wasInForm = m_inForm;
    m_inForm = std::holds_alternative<QuickReplyAddState>(state);
    // Without m_form, confirm() and the delete button do nothing, so a late key press cannot send
    // a form that has closed.
    if (!m_inForm) m_form.reset();
    if (std::holds_alternative<QuickReplyInitial>(state)) {
        m_pages->setCurrentWidget(m_loading);
    } else if (std::holds_alternative<QuickReplyEmptyState>(state)) {
        m_model->setRows({});
        m_pages->setCurrentWidget(m_empty);
        // A closing form leaves its focused field hidden, so the focus needs a new place; a screen
        // not visible yet is otherwise left alone.
        if (wasInForm || isVisible()) m_emptyAdd->setFocus();
    } else if (const auto *shown = std::get_if<QuickReplyShowList>(&state)) {
        m_model->setRows(shown->list);
        m_pages->setCurrentWidget(m_listPage);
        m_list->setFocus();
        // Gives arrow keys and Enter a row to start from. A current row that outlived setRows is
        // kept, and an empty list gets none.
        if (!m_list->currentIndex().isValid() && m_model->rowCount() > 0)
            m_list->setCurrentIndex(m_model->index(0));
    } else if (const auto *form = std::get_if<QuickReplyAddState>(&state)) {
        if (!wasInForm) {
            // A form opened afresh starts from the reply it is on, not from what the last form held.
            m_title->controller()->clear();
            m_content->clear();
        }
        showForm(*form);
    } else {
        m_pages->setCurrentWidget(m_failed);
        m_failed->retryButton()->setFocus();
    }
}

// Runs for each form state, not just the first. Opening a reply titled "Hi" finds the title empty
// and fills both fields; the busy state after OK, or a failed store, finds "Hi" there and leaves
// the operator's text as typed.
void QuickReplyScreen::showForm(const QuickReplyAddState &state) {
    m_form = state;
    if (m_title->controller()->text().isEmpty()) {
        m_title->controller()->setText(state.reply ? state.reply->title : QString());
        m_content->setPlainText(state.reply ? state.reply->content : QString());
    }
    m_delete->setVisible(state.reply.has_value());
    m_ok->setBusy(state.busy);
    m_delete->setEnabled(!state.busy);
    m_cancel->setEnabled(!state.busy);
    setBannerVisible(m_formFailed, state.storeFailed);
    // A state that fills no field raises no change signal, so the button is settled here as well.
    updateOk();
    // Focus moves only when the page switches; a busy or failed state on the open form leaves the
    // cursor where it is.
    if (m_pages->currentWidget() != m_formPage) {
        m_pages->setCurrentWidget(m_formPage);
        m_title->controller()->setFocus();
    }
}

// Only emptiness counts, with no trimming: a single space is enough for either field. confirm()
// applies the same test.
void QuickReplyScreen::updateOk() {
    m_ok->setEnabled(!m_title->controller()->text().isEmpty() && !m_content->toPlainText().isEmpty());
}

// Ctrl+Enter gets here without going through the OK button, so the busy and empty checks are made
// again. The form stays up until the bloc answers with another state.
void QuickReplyScreen::confirm() {
    if (!m_form || m_form->busy) return;
    const QString title = m_title->controller()->text();
    const QString content = m_content->toPlainText();
    if (title.isEmpty() || content.isEmpty()) return;
    // An edited reply keeps its id and whatever else it came with, and only title and content are
    // replaced. A new one goes out with an empty id.
    QuickReply reply = m_form->reply.value_or(QuickReply{});
    if (!m_form->reply) reply.id = QString();
    reply.title = title;
    reply.content = content;
    m_bloc->add(QuickReplyNew{reply});
}

// In the form Escape acts as Cancel, elsewhere it asks to close the screen. While a store runs
// Cancel is disabled, and Escape is then swallowed rather than passed to the parent.
void QuickReplyScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        if (m_inForm) {
            if (m_cancel->isEnabled()) m_bloc->add(QuickReplyAddCancel{});
        } else {
            Q_EMIT closeRequested();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
