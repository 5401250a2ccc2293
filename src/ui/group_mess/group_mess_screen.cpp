#include "ui/group_mess/group_mess_screen.h"

#include "core/integer_text.h"
#include "core/l10n/app_localizations.h"
#include "core/visible_text.h"
#include "ui/group_mess/bloc/group_mess_bloc.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/form_parts.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/switch_row.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/text_direction_follower.h"
#include "ui/utils/theme.h"
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kFormWidth = 600;
constexpr int kResultDelayMs = 100;

} // namespace

// The bloc is made from m_setup, because the parameter has been moved from by then. This relies on
// m_setup being declared before m_bloc.
GroupMessScreen::GroupMessScreen(UiContext &context, Setup setup, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(GroupMessBloc::create(context.app(), m_setup.widget)) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame =
        buildSettingsFrame(this, texts.groupTitle(), m_setup.widget.name, QString(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &GroupMessScreen::closeRequested);
    QWidget *form = buildForm();
    frame.pages->addWidget(form);
    frame.pages->setCurrentWidget(form);
    // The signal reports changes, so the state the bloc already holds is shown by hand. Both need
    // the widgets that buildForm() creates.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    showState(m_bloc->state());
    m_message->setFocus();
}

// The bloc is held by a shared pointer, so dropping it here need not end it; it is closed
// explicitly.
GroupMessScreen::~GroupMessScreen() {
    m_bloc->close();
}

QWidget *GroupMessScreen::buildForm() {
    const AppLocalizations &texts = m_context.texts();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(12);
    m_message = new QPlainTextEdit(form);
    TextDirectionFollower::follow(m_message);
    checkSpelling(m_message, m_context);
    m_message->setObjectName(QStringLiteral("groupMessage"));
    m_message->setPlaceholderText(texts.groupMessage());
    m_message->setAccessibleName(texts.groupMessage());
    m_message->setTabChangesFocus(true);
    m_message->setFixedHeight(150);
    m_context.focus().setGlobalFocous(m_message, QStringLiteral("groupMessTitle"), false);
    connect(m_message, &QPlainTextEdit::textChanged, this, &GroupMessScreen::updateSend);
    column->addWidget(m_message);
    column->addWidget(sectionHeading(texts.groupFilters(), form));

    m_byVisits = addSwitchRow(column, texts.groupByVisits(), QStringLiteral("groupByVisits"), form);
    m_visitsRow = new QWidget(form);
    auto *visits = new QHBoxLayout(m_visitsRow);
    visits->setContentsMargins(16, 0, 0, 0);
    visits->addWidget(new QLabel(texts.groupVisitsMore(), m_visitsRow), 1);
    m_visits = countField(QStringLiteral("groupVisits"), m_visitsRow);
    m_visits->setAccessibleName(texts.groupVisitsMore());
    m_context.focus().setGlobalFocous(m_visits, QStringLiteral("groupVisitCount"), false);
    visits->addWidget(m_visits);
    m_visitsRow->hide();
    column->addWidget(m_visitsRow);
    auto *divider = new QFrame(form);
    divider->setFixedHeight(1);
    divider->setStyleSheet(
        QStringLiteral("background: %1;").arg(cssColor(Theme::forMode(m_setup.dark).border())));
    divider->hide();
    column->addWidget(divider);
    connect(m_byVisits, &ToggleSwitch::toggled, this, [this, divider](bool on) {
        m_visitsRow->setVisible(on);
        divider->setVisible(on);
        if (on) m_visits->setFocus();
    });
    m_hasData = addSwitchRow(column, texts.groupHasContact(), QStringLiteral("groupHasContact"), form);
    m_hasConv = addSwitchRow(column, texts.groupHasConv(), QStringLiteral("groupHasConv"), form);

    m_send = new BusyButton(texts.groupSend(), form);
    m_send->setObjectName(QStringLiteral("groupSend"));
    m_send->setFixedSize(200, 49);
    connect(m_send, &BusyButton::pressedWhenIdle, this, &GroupMessScreen::send);
    column->addWidget(m_send, 0, Qt::AlignHCenter);
    column->addStretch(1);
    onCtrlEnter(form, [this] { send(); });
    return scrollingColumn(form, kFormWidth);
}

void GroupMessScreen::showState(const GroupMessState &state) {
    // get_if gives null for GroupMessSending, so the button is busy in exactly that state.
    const auto *initial = std::get_if<GroupMessInitial>(&state);
    m_send->setBusy(!initial);
    updateSend();
    if (initial && !initial->status.isEmpty()) {
        const QPointer<GroupMessScreen> self(this);
        // The status is copied because `initial` points into the caller's state, which need not
        // last until the timer fires.
        const QString status = initial->status;
        QTimer::singleShot(kResultDelayMs, this, [self, status] {
            if (self) self->showResult(status);
        });
    }
}

void GroupMessScreen::showResult(const QString &status) {
    const AppLocalizations &texts = m_context.texts();
    const QPointer<GroupMessScreen> alive(this); // the dialog runs its own event loop
    // Any status other than "sent" ends in the error dialog, not just "error".
    if (status == QLatin1String("sent"))
        oneBtnDialog(this, texts.groupSuccess(), texts.groupSent(), texts.groupOk());
    else
        oneBtnDialog(this, texts.groupError(), texts.unknownError(), texts.groupOk());
    if (alive) m_bloc->add(GroupMessRefreshEvent{});
}

// A text of nothing but spaces and invisible marks would reach every visitor as an empty bubble.
void GroupMessScreen::updateSend() {
    const QString text = m_message->toPlainText();
    m_send->setVisible(!text.isEmpty());
    m_send->setEnabled(hasVisibleText(text));
}

GroupMessSendEvent GroupMessScreen::composed() const {
    // With the filter on, "12" gives 12 and an empty field gives 0. With it off the result is 0,
    // whatever the hidden field still holds.
    const int visits = m_byVisits->isChecked() ? int(parseInteger(m_visits->text()).value_or(0)) : 0;
    return {m_message->toPlainText(), visits, m_hasData->isChecked(), m_hasConv->isChecked()};
}

void GroupMessScreen::send() {
    if (!hasVisibleText(m_message->toPlainText()) || m_send->isBusy()) return;
    const GroupMessSendEvent event = composed();
    const AppLocalizations &texts = m_context.texts();
    const QPointer<GroupMessScreen> alive(this); // the question runs its own event loop
    const bool send =
        askBeforeActing(this, texts.groupTitle(), reachQuestion(event), texts.askNo(), texts.groupSendYes());
    if (send && alive && !m_send->isBusy()) m_bloc->add(event);
}

// The service picks the visitors when the message arrives, so the question says who they are: every
// visitor of the widget, or those that pass each filter in force.
QString GroupMessScreen::reachQuestion(const GroupMessSendEvent &event) const {
    const AppLocalizations &texts = m_context.texts();
    const QString widget = isolatedName(m_setup.widget.name);
    QStringList filters;
    if (event.visitCount > 0) filters.append(texts.groupReachVisits().arg(event.visitCount));
    if (event.hasData) filters.append(texts.groupReachContact());
    if (event.hasConv) filters.append(texts.groupReachConversation());
    if (filters.isEmpty()) return texts.groupSendAsk().arg(widget);
    QString question = texts.groupSendAskFiltered().arg(widget);
    for (const QString &filter : std::as_const(filters))
        question += QStringLiteral("\n• ") + filter;
    return question;
}

void GroupMessScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    // Other keys go to the base class, which ignores them so that the parent widget gets its turn.
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
