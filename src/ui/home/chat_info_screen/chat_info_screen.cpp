/*
 * Builds the side page about the visitor of a conversation and keeps its widgets in step with the
 * states of a ChatInfoScreenBloc. The constructor lays out a loading page, the full content and,
 * for a colleague's chat, a plain card that takes the bloc's states out of play. For a visitor,
 * edits, tags and the statistics request leave as events; each new state comes back through
 * onState and showState to draw, which refreshes the whole content. The copy kept in m_shown is
 * what later edits, saves and link clicks are compared with or read from, so draw has to replace
 * it before it touches the fields.
 */
#include "ui/home/chat_info_screen/chat_info_screen.h"

#include "app/app_context.h"
#include "core/bidi_text.h"
#include "core/connection_notice.h"
#include "core/l10n/app_localizations.h"
#include "core/link_text.h"
#include "core/overloaded.h"
#include "ui/home/chat_info_screen/bloc/chat_info_screen_bloc.h"
#include "ui/home/chat_info_screen/colleague_card.h"
#include "ui/home/chat_info_screen/data_field_input.h"
#include "ui/home/chat_info_screen/data_text.h"
#include "ui/home/chat_info_screen/tag_chips_view.h"
#include "ui/home/chat_info_screen/visit_dialog.h"
#include "ui/home/colleague_chat.h"
#include "ui/utils/activity_indicator.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/link_opener.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

// A visitor whose ip is exactly this text is not offered the save button (see updateSave).
const QString kNoIp = QStringLiteral("NaN");

// A blue rounded square with a person: painted once, so no style sheet reaches the glyph inside.
QLabel *avatar(QWidget *parent) {
    // Sizes are in logical pixels. The pixmap is allocated in device pixels, so at a ratio of 2 it
    // is 144 by 144, and setting the ratio on it lets the painter go on working in 72 by 72
    // coordinates.
    constexpr int kSize = 72;
    const qreal ratio = parent->devicePixelRatioF();
    QPixmap picture(QSize(kSize, kSize) * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content; without this fill the corners outside the rounded square
    // could show garbage.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::forMode(false).primary());
    painter.drawRoundedRect(QRectF(0, 0, kSize, kSize), 16, 16);
    paintMaterialIcon(&painter, QRect(0, 0, kSize, kSize), QStringLiteral("person"), Qt::white, 44);
    painter.end();
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("infoAvatar"));
    label->setPixmap(picture);
    label->setFixedSize(kSize, kSize);
    return label;
}

} // namespace

// The content page is built even for a colleague, so the field accessors have widgets to return in
// both cases. With `load` false the screen does not show the bloc's state at once and never asks
// it to load the visitor; showState can still be handed a state directly.
ChatInfoScreen::ChatInfoScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(ChatInfoScreenBloc::create(context.app()))
    , m_live(load) {
    setObjectName(QStringLiteral("chatInfoScreen"));
    setAttribute(Qt::WA_StyledBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    m_loading = new QWidget(m_pages);
    auto *loadingLayout = new QVBoxLayout(m_loading);
    loadingLayout->addWidget(new ActivityIndicator(36, m_loading), 0, Qt::AlignCenter);
    m_pages->addWidget(m_loading);
    m_pages->addWidget(buildContent());
    outer->addWidget(m_pages);
    if (isColleagueChat(m_setup.visitor)) {
        // Nothing to ask the service: a colleague has no visits, place, rating or tags.
        m_pages->addWidget(buildColleague());
        // The card sits inside the page that buildColleague returned, and the stack knows only
        // that page, hence the parent. Returning here leaves the bloc unconnected.
        m_pages->setCurrentWidget(m_colleague->parentWidget());
        return;
    }
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &ChatInfoScreen::onState);
    // The signal reports only changes, so the state the bloc already holds is shown by hand. If
    // that is not this visitor's record, showState asks for it.
    if (load) onState();
}

// The bloc comes from create as a shared pointer, so letting go of it here need not end it; it is
// closed explicitly.
ChatInfoScreen::~ChatInfoScreen() {
    m_bloc->close();
}

QLineEdit *ChatInfoScreen::phoneField() const {
    return m_phone->edit();
}
QLineEdit *ChatInfoScreen::mailField() const {
    return m_mail->edit();
}
QLineEdit *ChatInfoScreen::tagField() const {
    return m_newTag->edit();
}

bool ChatInfoScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

// Must be added to the stack right after the loading page: draw switches to it by its index, 1.
QWidget *ChatInfoScreen::buildContent() {
    const AppLocalizations &texts = m_context.texts();
    auto *scroll = new QScrollArea(m_pages);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("page"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(10);
    if (m_setup.fromChat) column->addWidget(backButton(content), 0, Qt::AlignLeading);
    column->addWidget(buildIdentity(content));
    column->addWidget(buildStatistics(content));
    m_newTag = new DataFieldInput(texts.infoNewTag(), QStringLiteral("local_offer"), m_setup.dark,
                                  &m_context.focus(), content);
    m_newTag->setObjectName(QStringLiteral("infoNewTag"));
    connect(m_newTag->edit(), &QLineEdit::returnPressed, this, &ChatInfoScreen::submitTag);
    column->addWidget(m_newTag);
    m_tags = new TagChipsView(m_setup.dark, texts.infoRemoveTag().arg(QString()), content);
    connect(m_tags, &TagChipsView::deleteRequested, this,
            [this](const QString &tag) { m_bloc->add(ChatInfoScreenDeleteTag{tag}); });
    column->addWidget(m_tags);
    column->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

// Shared by the visitor content and the colleague page, which both add it only when the screen was
// opened from the chat. The arrow points against the reading direction, so it is mirrored for
// right-to-left languages.
QPushButton *ChatInfoScreen::backButton(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *back = new QPushButton(texts.navBack(), parent);
    back->setObjectName(QStringLiteral("infoBack"));
    back->setProperty("role", QStringLiteral("text"));
    back->setIcon(
        materialIcon(texts.isRightToLeft() ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back"),
                     Theme::forMode(m_setup.dark).primary(), 20));
    connect(back, &QPushButton::clicked, this, &ChatInfoScreen::closeRequested);
    return back;
}

// Sets m_colleague, which from then on also serves as the mark that this screen shows a colleague
// and that showState must do nothing.
QWidget *ChatInfoScreen::buildColleague() {
    auto *page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("page"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(10);
    if (m_setup.fromChat) column->addWidget(backButton(page), 0, Qt::AlignLeading);
    // What the memberships do not say, the chat's own record may (it never holds a picture).
    Operator colleague = m_setup.colleague.value_or(Operator{});
    if (colleague.name.value_or(QString()).isEmpty())
        colleague.name = withoutFiller(m_setup.visitor.name.value_or(QString()));
    if (colleague.mail.isEmpty()) colleague.mail = withoutFiller(m_setup.visitor.mail.value_or(QString()));
    m_colleague = new ColleagueCard(m_context, std::move(colleague), page);
    column->addWidget(m_colleague);
    column->addStretch(1);
    return page;
}

QWidget *ChatInfoScreen::buildIdentity(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(avatar(box), 0, Qt::AlignHCenter);
    m_name = new QLineEdit(box);
    m_name->setObjectName(QStringLiteral("infoName"));
    m_name->setProperty("role", QStringLiteral("bare"));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setPlaceholderText(texts.infoName());
    m_name->setAccessibleName(texts.infoName());
    QFont bold = m_name->font();
    bold.setBold(true);
    bold.setPixelSize(17);
    m_name->setFont(bold);
    // A font set by a style sheet wins over setFont, so the size and weight are stated again in
    // the widget's own sheet. Keep the two in agreement.
    m_name->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: bold;"));
    m_name->setMinimumHeight(40);
    m_context.focus().setGlobalFocous(m_name, QStringLiteral("infoVisitorName"), false);
    column->addWidget(m_name);
    m_phone =
        new DataFieldInput(texts.infoPhone(), QStringLiteral("phone"), m_setup.dark, &m_context.focus(), box);
    m_mail =
        new DataFieldInput(texts.infoMail(), QStringLiteral("mail"), m_setup.dark, &m_context.focus(), box);
    column->addWidget(m_phone);
    column->addWidget(m_mail);
    // textEdited fires only for the user's typing, not for setText, so draw can fill the fields
    // without marking them as edited. The handlers use m_save and m_saveFailed, which are created
    // further down; that works because no typing can arrive before this method is done.
    for (QLineEdit *field : {m_name, m_phone->edit(), m_mail->edit()}) {
        connect(field, &QLineEdit::textEdited, this, &ChatInfoScreen::onFieldEdited);
        connect(field, &QLineEdit::returnPressed, this, [this] {
            if (m_save->isVisible()) save();
        });
    }
    m_save = new BusyButton(texts.infoSaveData(), box);
    m_save->setObjectName(QStringLiteral("infoSave"));
    // Hidden explicitly so that it does not appear together with its parent; updateSave alone
    // decides when it is shown.
    m_save->hide();
    connect(m_save, &BusyButton::pressedWhenIdle, this, &ChatInfoScreen::save);
    column->addWidget(m_save);
    m_saveFailed = dangerLine(texts.infoSaveFailed(), m_setup.dark, box);
    column->addWidget(m_saveFailed);
    m_ip = new DataText(texts.infoIp(), QString(), box);
    m_browser = new DataText(texts.infoBrowser(), QString(), box);
    m_os = new DataText(texts.infoOs(), QString(), box);
    column->addWidget(m_ip);
    column->addWidget(m_browser);
    column->addWidget(m_os);
    return box;
}

// Creates every row with an empty value. Which of them are visible, and whether the button offers
// a first try or another one, is settled by drawStatistics on each state.
QWidget *ChatInfoScreen::buildStatistics(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    const Theme theme = Theme::forMode(m_setup.dark);
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_staticsFailed = dangerLine(texts.infoStatisticsFailed(), m_setup.dark, box);
    column->addWidget(m_staticsFailed);
    m_statics = new BusyButton(texts.infoViewStatistics(), box);
    m_statics->setObjectName(QStringLiteral("infoStatistics"));
    connect(m_statics, &BusyButton::pressedWhenIdle, this,
            [this] { m_bloc->add(ChatInfoScreenLoadStatics{m_setup.opAu}); });
    column->addWidget(m_statics);
    m_visits = new DataText(texts.infoVisits(), QString(), box);
    column->addWidget(m_visits);

    m_activeOn = new QFrame(box);
    m_activeOn->setProperty("role", QStringLiteral("card"));
    auto *card = new QVBoxLayout(m_activeOn);
    card->setContentsMargins(12, 8, 12, 8);
    card->setSpacing(4);
    auto *heading = new QHBoxLayout;
    auto *title = new QLabel(texts.infoActiveOn(), m_activeOn);
    title->setProperty("role", QStringLiteral("muted"));
    heading->addWidget(title);
    heading->addStretch(1);
    m_visitsInfo = new QPushButton(texts.infoDetails(), m_activeOn);
    m_visitsInfo->setObjectName(QStringLiteral("infoVisitList"));
    m_visitsInfo->setProperty("role", QStringLiteral("text"));
    connect(m_visitsInfo, &QPushButton::clicked, this, &ChatInfoScreen::openVisits);
    heading->addWidget(m_visitsInfo);
    card->addLayout(heading);
    m_activePage = new QPushButton(m_activeOn);
    m_activePage->setObjectName(QStringLiteral("infoActivePage"));
    m_activePage->setProperty("role", QStringLiteral("text"));
    m_activePage->setStyleSheet(
        QStringLiteral("text-align: left; color: %1;").arg(cssColor(theme.primary())));
    m_activePage->setCursor(Qt::PointingHandCursor);
    connect(m_activePage, &QPushButton::clicked, this, &ChatInfoScreen::openActivePage);
    card->addWidget(m_activePage);
    column->addWidget(m_activeOn);

    m_location = new DataText(texts.infoLocation(), QString(), box);
    m_satisfaction = new DataText(texts.infoSatisfaction(), QString(), box);
    column->addWidget(m_location);
    column->addWidget(m_satisfaction);
    return box;
}

void ChatInfoScreen::onState() {
    showState(m_bloc->state());
}

// A state that holds no record, or the record of another visitor, counts as not loaded: the
// loading page comes up and, on a live screen, this visitor is requested. The answer arrives as a
// further state and passes through here again.
void ChatInfoScreen::showState(const ChatInfoScreenState &state) {
    if (m_colleague) return;
    const auto *load = std::get_if<ChatInfoScreenLoad>(&state);
    if (!load || load->visitor.au != m_setup.visitor.au) {
        m_pages->setCurrentWidget(m_loading);
        if (m_live) m_bloc->add(ChatInfoScreenPageInitial{m_setup.visitor});
        return;
    }
    draw(*load);
}

void ChatInfoScreen::draw(const ChatInfoScreenLoad &state) {
    // Both this and the comparison below need the previous record, so they are worked out before
    // m_shown is overwritten. A first draw never counts as a change of the visitor, since there is
    // nothing to compare with.
    const bool first = !m_shown;
    const bool visitorChanged =
        m_shown && m_shown->visitor.au == state.visitor.au &&
        (m_shown->visitor.name != state.visitor.name || m_shown->visitor.phone != state.visitor.phone ||
         m_shown->visitor.mail != state.visitor.mail);
    m_shown = state;
    const Visitor &visitor = state.visitor;
    // Once the record has caught up with what was typed, as after a stored save, no edit is left.
    // Until then the fields are not refilled, so a state that only brings the place or the rating
    // does not wipe out half-typed text.
    if (fieldsMatch(visitor)) m_edited = false;
    if (!m_edited) {
        m_name->setText(
            neutralizeBidiControls(visitor.name && !visitor.name->isEmpty() ? *visitor.name : visitor.ip));
        m_phone->edit()->setText(visitor.phone.value_or(QString()));
        m_mail->edit()->setText(visitor.mail.value_or(QString()));
        // Setting the text leaves the cursor at its end, which would scroll a long name so that
        // its beginning is cut off.
        m_name->setCursorPosition(0);
    }
    m_save->setBusy(state.saving);
    updateSave();
    m_ip->setValue(visitor.ip);
    m_browser->setValue(visitor.browser);
    m_os->setValue(visitor.os);
    drawStatistics(state);
    // A refused tag needs no undo here: the state then carries the stored list again, and this
    // redraw puts the chips back.
    m_tags->setTags(ChatInfoScreenBloc::decodeTags(visitor.tags));
    // The counter only grows, so comparing it with the last one seen gives one notice per refusal:
    // going from 1 to 2 speaks, and a later state still at 2 is silent. On the first draw the
    // count is only taken over, because those refusals happened before this screen showed
    // anything.
    if (!first && state.tagsRefused > m_reportedRefusals)
        m_context.app().connectionNotice().say(m_context.texts().infoTagNotStored());
    m_reportedRefusals = state.tagsRefused;
    m_pages->setCurrentIndex(1);
    // The local flag hides the signal of the same name, hence the `this->`. Emitted last, so a
    // receiver that looks at the screen finds the new record already drawn.
    if (visitorChanged) Q_EMIT this->visitorChanged(visitor);
}

// Visits that are absent mean not loaded, and the button stays; an empty list means loaded, and
// the row shows 0. The place and the rating are judged separately, each by its own presence in the
// state.
void ChatInfoScreen::drawStatistics(const ChatInfoScreenLoad &state) {
    const AppLocalizations &texts = m_context.texts();
    const bool loaded = state.visits.has_value();
    m_statics->setVisible(!loaded);
    m_statics->setBusy(state.staticsLoading);
    m_statics->setLabel(state.staticsFailed ? texts.tryAgain() : texts.infoViewStatistics());
    setBannerVisible(m_staticsFailed, state.staticsFailed && !loaded);
    m_visits->setVisible(loaded);
    m_activeOn->setVisible(loaded);
    if (loaded) {
        m_visits->setValue(QString::number(state.visits->size()));
        const QString page = state.visits->isEmpty() ? QString() : state.visits->last().page;
        const QString shownPage = neutralizeBidiControls(page);
        // Elided first: the isolate's closing mark must survive the cut.
        m_activePage->setText(isolateLtr(fontMetrics().elidedText(shownPage, Qt::ElideMiddle, 220)));
        m_activePage->setToolTip(shownPage);
        // The check takes the raw address, not the neutralised text shown to the user, because
        // openActivePage opens the raw one. An address without an acceptable target stays readable
        // but cannot be clicked.
        m_activePage->setEnabled(safeWebPageTarget(page).has_value());
    }
    const auto &place = state.ipInformation;
    m_location->setVisible(place.has_value());
    if (place) {
        // A missing key reads as empty text and its comma remains: a country "Italy" and a city
        // "Rome" without a region give "Italy, , Rome".
        m_location->setValue(place->value(QStringLiteral("country")) + QStringLiteral(", ") +
                             place->value(QStringLiteral("regionName")) + QStringLiteral(", ") +
                             place->value(QStringLiteral("city")));
    }
    // No rating, an empty one and "0" all hide the row, so "0" is treated as not rated.
    const bool rated = state.rate && !state.rate->isEmpty() && *state.rate != QStringLiteral("0");
    m_satisfaction->setVisible(rated);
    if (rated) m_satisfaction->setValue(*state.rate);
}

// The name is compared in its neutralised form because that is what draw puts in the field;
// against the raw name, one with bidi controls would look edited without a key being pressed.
bool ChatInfoScreen::fieldsMatch(const Visitor &visitor) const {
    return m_name->text() == neutralizeBidiControls(visitor.name.value_or(QString())) &&
           m_phone->edit()->text() == visitor.phone.value_or(QString()) &&
           m_mail->edit()->text() == visitor.mail.value_or(QString());
}

// Typing a change and then taking it back clears the mark again, and the save button goes with it.
// Before the first draw there is no record to compare with, so whatever is typed counts as an
// edit.
void ChatInfoScreen::onFieldEdited() {
    m_edited = !m_shown || !fieldsMatch(m_shown->visitor);
    updateSave();
}

void ChatInfoScreen::updateSave() {
    // Being offered implies that m_shown is set, which is why the failure below may read it behind
    // the `&&`.
    const bool offered = m_edited && m_shown && m_shown->visitor.ip != kNoIp;
    m_save->setVisible(offered);
    // The failure speaks of the edits the button would save; with them typed away it has nothing to say.
    setBannerVisible(m_saveFailed, offered && m_shown->saveFailed);
}

void ChatInfoScreen::save() {
    // Reached from the button and from Enter in three fields. The busy check keeps a second Enter
    // from sending the same data while a save is running.
    if (!m_save->isVisible() || m_save->isBusy()) return;
    m_bloc->add(
        ChatInfoScreenUpdateVisitorData{m_name->text(), m_phone->edit()->text(), m_mail->edit()->text()});
}

// The field is emptied whatever it held: " vip " adds the tag "vip", while blanks alone just
// disappear without an event.
void ChatInfoScreen::submitTag() {
    const QString tag = m_newTag->edit()->text().trimmed();
    m_newTag->edit()->clear();
    if (!tag.isEmpty()) m_bloc->add(ChatInfoScreenNewTag{tag});
}

// Takes the last visit, the same one drawStatistics shows on the link, and derives the target anew
// at the click instead of keeping it from the drawing.
void ChatInfoScreen::openActivePage() {
    if (!m_shown || !m_shown->visits || m_shown->visits->isEmpty()) return;
    if (const auto target = safeWebPageTarget(m_shown->visits->last().page))
        openLink(this, *target, m_context.texts());
}

void ChatInfoScreen::openVisits() {
    if (!m_shown || !m_shown->visits) return;
    VisitDialog dialog(this, *m_shown->visits, m_context.texts(), m_setup.dark);
    dialog.exec();
}

// Escape closes only a screen opened from the chat. Otherwise it goes to the base class, which
// leaves it unhandled so that a parent widget can use it.
void ChatInfoScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && m_setup.fromChat) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Visibility is asked relative to this screen, so the answer holds even when its window is not
// shown. While another page of the stack is current, the row counts as hidden and the result is
// empty. The two methods below work alike.
QString ChatInfoScreen::shownVisits() const {
    return m_visits->isVisibleTo(this) ? m_visits->value() : QString();
}

QString ChatInfoScreen::shownLocation() const {
    return m_location->isVisibleTo(this) ? m_location->value() : QString();
}

QString ChatInfoScreen::shownSatisfaction() const {
    return m_satisfaction->isVisibleTo(this) ? m_satisfaction->value() : QString();
}

} // namespace nuvaro
