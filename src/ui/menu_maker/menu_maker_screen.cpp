/*
 * Shows the menu editor and turns what the operator does into events for the bloc, which owns the
 * menu. Control runs in a circle: an action sends an event, the bloc changes its state, and
 * showState redraws from it, so no handler alters the shown menu itself. The last loaded state is
 * kept in m_shown, and the actions read the open item from there; without it they send no change.
 * One tree model feeds both the list of groups and the list of an item's buttons. Text fields
 * stand outside the circle: they are filled when another item or command comes up, not on every
 * redraw.
 */
#include "ui/menu_maker/menu_maker_screen.h"

#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "core/link_text.h"
#include "ui/pickers/operators_row.h"
#include "ui/departements/departement_operators_screen.h"
#include "ui/pickers/condition_list_model.h"
#include "ui/pickers/condition_maker_screen.h"
#include "ui/menu_maker/bloc/menu_maker_bloc.h"
#include "ui/menu_maker/menu_edits.h"
#include "ui/menu_maker/menu_tree_model.h"
#include "ui/utils/action_row_delegate.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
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
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kFormWidth = 500;
// The widest a title in the path may grow, in pixels, before it is cut with an ellipsis.
constexpr int kPathEntryWidth = 150;
constexpr int kFace = 35;

// The arrow points the way the text is read, so the path leads onward in both directions of
// layout.
QString chevron(Qt::LayoutDirection direction) {
    return direction == Qt::RightToLeft ? QStringLiteral(" ‹") : QStringLiteral(" ›");
}

} // namespace

// The setup is moved into m_setup before the bloc is made from its widget, so m_setup has to stay
// declared ahead of m_bloc. The body reads m_setup too, since the parameter has been moved from by
// then. A bloc passed in is used as it is; otherwise one is created for the widget.
MenuMakerScreen::MenuMakerScreen(UiContext &context, Setup setup, QWidget *parent, bool load,
                                 std::shared_ptr<MenuMakerBloc> bloc)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(bloc ? std::move(bloc)
                  : MenuMakerBloc::create(context.app(), m_setup.widget, context.texts().isRightToLeft())) {
    const AppLocalizations &texts = context.texts();
    const bool dark = m_setup.dark;
    // Each dialog that the setup leaves empty gets its standard version here, so the actions can
    // call them without a check. These functions keep references to the context and its texts,
    // which therefore have to outlive the screen, while the dark flag is copied.
    if (!m_setup.chooseCondition)
        m_setup.chooseCondition = [&context, dark](QWidget *from, const std::optional<Condition> &start) {
            return ConditionMakerScreen::make(context, from, dark, start);
        };
    if (!m_setup.chooseOperators)
        m_setup.chooseOperators = [&context, dark](QWidget *from, const Team &team,
                                                   const QList<Di> &members) {
            return DepartementOperatorsScreen::choose(context, from, team, members, dark);
        };
    if (!m_setup.confirmDelete)
        m_setup.confirmDelete = [&texts](QWidget *from) {
            return twoBtnDialog(from, texts.menuDeleteTitle(), texts.menuDeleteAsk(), texts.menuNo(),
                                texts.menuYesDelete()) == 1;
        };
    if (!m_setup.confirmDiscard)
        m_setup.confirmDiscard = [&texts](QWidget *from) {
            return askToDiscard(from, texts, texts.menuDiscardAsk());
        };
    if (!m_setup.confirmConditionRemoval)
        m_setup.confirmConditionRemoval = [&texts](QWidget *from, const Condition &condition) {
            return askBeforeActing(from, texts.menuConditionRemoveTitle(),
                                   texts.menuConditionRemoveAsk().arg(isolatedName(condition.label())),
                                   texts.menuConditionKeep(), texts.menuConditionRemoveYes());
        };
    const SettingsFrame frame =
        buildSettingsFrame(this, texts.menuTitle(), m_setup.widget.name, texts.menuLoadFailed(), texts, dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &MenuMakerScreen::leave);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    connect(m_failed, &RetryPanel::retryRequested, this, [this] { m_bloc->add(MenuMakerEventLoadAll{}); });
    // The model has to exist before the pages are built, because both of them hand it to their
    // lists.
    m_model = new MenuTreeModel(this);
    m_rootPage = buildRootPage();
    m_itemPage = buildItemPage();
    m_pages->addWidget(m_rootPage);
    m_pages->addWidget(m_itemPage);
    layout()->addWidget(buildFooter());
    // Connected before the load is asked for, so that the first state the bloc reports is not
    // missed.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    if (load) m_bloc->add(MenuMakerEventLoadAll{});
}

MenuMakerScreen::~MenuMakerScreen() {
    // The bloc is held by a shared pointer, so the end of the screen need not be the end of the
    // bloc; it is told explicitly that nobody is listening here any more.
    m_bloc->close();
}

// ---- Building --------------------------------------------------------------------------------------------

QWidget *MenuMakerScreen::buildRootPage() {
    const AppLocalizations &texts = m_context.texts();
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 16, 0, 16);
    layout->setSpacing(10);

    // The note for an empty menu and the list of groups live on the same page. drawRoot shows the
    // note or the small plus button, and both ways of adding lead to addGroup.
    m_empty = new QWidget(column);
    auto *empty = new QVBoxLayout(m_empty);
    empty->setContentsMargins(0, 32, 0, 0);
    empty->setSpacing(12);
    empty->addWidget(emptyMark(QStringLiteral("Q/A"), m_setup.dark, m_empty));
    for (const QString &line : {texts.menuNoGroup(), texts.menuNoGroupHint()}) {
        auto *label = new QLabel(line, m_empty);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        empty->addWidget(label);
    }
    m_addGroup = new QPushButton(texts.menuAddGroup(), m_empty);
    m_addGroup->setObjectName(QStringLiteral("menuAddGroup"));
    m_addGroup->setProperty("role", QStringLiteral("filled"));
    m_addGroup->setMinimumSize(200, 44);
    connect(m_addGroup, &QPushButton::clicked, this, &MenuMakerScreen::addGroup);
    empty->addWidget(m_addGroup, 0, Qt::AlignHCenter);
    layout->addWidget(m_empty);

    m_groups = new FittedListView(column);
    m_groups->setObjectName(QStringLiteral("menuGroups"));
    m_groups->setModel(m_model);
    auto *delegate = new ActionRowDelegate(QStringLiteral("forum"), texts.menuMore(),
                                           ActionRowDelegate::Tone::Primary, m_setup.dark, m_groups);
    delegate->setDetailRole(MenuTreeModel::MessageRole);
    m_groups->setItemDelegate(delegate);
    m_groups->setAccessibleName(texts.menuTitle());
    // A click serves the mouse and activation serves the keyboard; both end in openRow.
    connect(m_groups, &QListView::clicked, this, &MenuMakerScreen::openRow);
    connect(m_groups, &QListView::activated, this, &MenuMakerScreen::openRow);
    layout->addWidget(m_groups);
    m_plusGroup = textButton(QString(), QStringLiteral("menuPlusGroup"), column);
    m_plusGroup->setIcon(
        materialIcon(QStringLiteral("add_circle_outline"), Theme::forMode(m_setup.dark).primary(), 32));
    m_plusGroup->setIconSize(QSize(32, 32));
    m_plusGroup->setAccessibleName(texts.menuAddGroupShort());
    m_plusGroup->setToolTip(texts.menuAddGroupShort());
    m_plusGroup->setMinimumSize(48, 40);
    connect(m_plusGroup, &QPushButton::clicked, this, &MenuMakerScreen::addGroup);
    layout->addWidget(m_plusGroup, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return scrollingColumn(column, kFormWidth);
}

QWidget *MenuMakerScreen::buildItemPage() {
    const AppLocalizations &texts = m_context.texts();
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 12, 0, 16);
    layout->setSpacing(10);

    auto *pathScroll = new QScrollArea(column);
    pathScroll->setFrameShape(QFrame::NoFrame);
    pathScroll->setWidgetResizable(true);
    pathScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pathScroll->setFixedHeight(44);
    // The stretch is put in first and stays last: drawPath inserts its buttons by position in
    // front of it, which keeps a short path packed at the leading edge.
    m_pathBar = new QWidget;
    m_pathBar->setObjectName(QStringLiteral("page"));
    m_pathLayout = new QHBoxLayout(m_pathBar);
    m_pathLayout->setContentsMargins(0, 0, 0, 0);
    m_pathLayout->setSpacing(2);
    m_pathLayout->addStretch(1);
    pathScroll->setWidget(m_pathBar);
    layout->addWidget(pathScroll);

    m_backTo = textButton(QString(), QStringLiteral("menuBackTo"), column);
    // The entry before the last is the parent of the open item. With a path of root, group and
    // button, size 3, index 1 is opened, which is the group. A path of one entry has nothing to go
    // back to.
    connect(m_backTo, &QPushButton::clicked, this, [this] {
        if (m_shown && m_shown->path.size() > 1) open(m_shown->path.at(m_shown->path.size() - 2).code);
    });
    layout->addWidget(m_backTo, 0, Qt::AlignLeading);

    m_titleLabel = new QLabel(column);
    layout->addWidget(m_titleLabel);
    m_title = new QLineEdit(column);
    m_title->setObjectName(QStringLiteral("menuItemTitle"));
    m_title->setMinimumHeight(40);
    // The signal for edited text comes only from typing, not from setText, so filling the field
    // does not send a change back to the bloc.
    connect(m_title, &QLineEdit::textEdited, this,
            [this](const QString &text) { changeOpen([&text](MenuChat &item) { item.title = text; }); });
    layout->addWidget(m_title);
    m_message = new QPlainTextEdit(column);
    TextDirectionFollower::follow(m_message);
    checkSpelling(m_message, m_context);
    m_message->setObjectName(QStringLiteral("menuItemMessage"));
    m_message->setPlaceholderText(texts.menuQuestionText());
    m_message->setAccessibleName(texts.menuQuestionText());
    m_message->setTabChangesFocus(true);
    m_message->setFixedHeight(110);
    m_context.focus().setGlobalFocous(m_message, QStringLiteral("groupMessTitle"), false);
    // This signal comes for text set by the program as well, unlike the one of the title field.
    // Without the m_filling check, merely opening an item would send it back as changed.
    connect(m_message, &QPlainTextEdit::textChanged, this, [this] {
        if (m_filling) return;
        const QString text = m_message->toPlainText();
        changeOpen([&text](MenuChat &item) { item.message = text; });
    });
    layout->addWidget(m_message);

    m_command = new QPushButton(column);
    m_command->setObjectName(QStringLiteral("menuCommand"));
    m_command->setMinimumHeight(44);
    m_commandMenu = new QMenu(m_command);
    // The action carries the code of its command, by which drawItem finds the one to tick. The
    // handler takes its own copy of the code because the catalogue is gone once the loop ends.
    for (const Condition &entry : MenuChat::commandCatalogue(texts.isRightToLeft())) {
        QAction *action = m_commandMenu->addAction(entry.t);
        action->setCheckable(true);
        action->setData(entry.c);
        connect(action, &QAction::triggered, this, [this, code = entry.c] { chooseCommand(code); });
    }
    m_command->setMenu(m_commandMenu);
    layout->addWidget(m_command);
    layout->addWidget(buildCommandEditors(column));

    layout->addWidget(sectionHeading(texts.menuConditions(), column));
    m_conditions = new ConditionListModel(this);
    m_conditionList = new FittedListView(column);
    m_conditionList->setObjectName(QStringLiteral("menuConditions"));
    m_conditionList->setModel(m_conditions);
    m_conditionList->setItemDelegate(new ActionRowDelegate(QStringLiteral("rule"), texts.menuMore(),
                                                           ActionRowDelegate::Tone::Primary, m_setup.dark,
                                                           m_conditionList));
    m_conditionList->setAccessibleName(texts.menuConditions());
    connect(m_conditionList, &QListView::clicked, this, &MenuMakerScreen::openConditionMenu);
    connect(m_conditionList, &QListView::activated, this, &MenuMakerScreen::openConditionMenu);
    connect(static_cast<ActionRowDelegate *>(m_conditionList->itemDelegate()),
            &ActionRowDelegate::actionRequested, this, &MenuMakerScreen::openConditionMenu);
    // The menu key and a right click open the row's menu too; from the keyboard it stands under the
    // current row.
    m_conditionList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_conditionList, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex pressed = m_conditionList->indexAt(at);
        openConditionMenu(pressed.isValid() ? pressed : m_conditionList->currentIndex());
    });
    // The shortcut works only while the list itself has the focus, so Delete in the title or
    // message field still deletes text. With no current row it passes -1, which removeCondition
    // turns away.
    auto *remove = new QShortcut(QKeySequence::Delete, m_conditionList, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this,
            [this] { removeCondition(m_conditionList->currentIndex().row()); });
    layout->addWidget(m_conditionList);
    m_newCondition = textButton(texts.menuNewCondition(), QStringLiteral("menuNewCondition"), column);
    connect(m_newCondition, &QPushButton::clicked, this, &MenuMakerScreen::addCondition);
    layout->addWidget(m_newCondition, 0, Qt::AlignLeading);
    layout->addStretch(1);
    return scrollingColumn(column, kFormWidth);
}

// Stacks the editors for the different commands in one box: the child buttons, the operators, and
// one text field shared by links and event names. drawCommand shows the one that fits the command,
// or none.
QWidget *MenuMakerScreen::buildCommandEditors(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    m_buttonsBox = new QWidget(box);
    auto *buttons = new QVBoxLayout(m_buttonsBox);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(sectionHeading(texts.menuButtons(), m_buttonsBox));
    m_children = new FittedListView(m_buttonsBox);
    m_children->setObjectName(QStringLiteral("menuChildren"));
    // The same model as the list of groups. drawCommand sets the root index of this list to the
    // open item, so only that item's children appear.
    m_children->setModel(m_model);
    auto *delegate = new ActionRowDelegate(QStringLiteral("smart_button"), texts.menuMore(),
                                           ActionRowDelegate::Tone::Primary, m_setup.dark, m_children);
    delegate->setDetailRole(MenuTreeModel::MessageRole);
    m_children->setItemDelegate(delegate);
    m_children->setAccessibleName(texts.menuButtons());
    connect(m_children, &QListView::clicked, this, &MenuMakerScreen::openRow);
    connect(m_children, &QListView::activated, this, &MenuMakerScreen::openRow);
    buttons->addWidget(m_children);
    m_newButton = textButton(texts.menuNewButton(), QStringLiteral("menuNewButton"), m_buttonsBox);
    connect(m_newButton, &QPushButton::clicked, this, &MenuMakerScreen::addButton);
    buttons->addWidget(m_newButton, 0, Qt::AlignLeading);
    layout->addWidget(m_buttonsBox);

    m_operators = new OperatorsRow(m_context, texts.menuAllOperators(), texts.menuOperators(), kFace,
                                   m_setup.dark, box);
    m_operators->setObjectName(QStringLiteral("menuOperators"));
    connect(m_operators, &QPushButton::clicked, this, &MenuMakerScreen::chooseOperators);
    layout->addWidget(m_operators);

    m_valueBox = new QWidget(box);
    auto *value = new QVBoxLayout(m_valueBox);
    value->setContentsMargins(0, 0, 0, 0);
    m_value = new QLineEdit(m_valueBox);
    m_value->setObjectName(QStringLiteral("menuValue"));
    m_value->setMinimumHeight(40);
    // Links and event names read left to right in either language.
    m_value->setLayoutDirection(Qt::LeftToRight);
    connect(m_value, &QLineEdit::textEdited, this, &MenuMakerScreen::editValue);
    value->addWidget(m_value);
    m_linkRefused = dangerLine(texts.menuLinkRefused(), m_setup.dark, m_valueBox);
    m_linkRefused->setObjectName(QStringLiteral("menuLinkRefused"));
    value->addWidget(m_linkRefused);
    layout->addWidget(m_valueBox);
    return box;
}

// Builds the strip below the pages, with the two error lines above the Save and Delete buttons. It
// starts hidden, since there is nothing to save or delete before a menu is loaded; draw decides
// afterwards which parts are seen.
QWidget *MenuMakerScreen::buildFooter() {
    const AppLocalizations &texts = m_context.texts();
    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("page"));
    auto *column = new QVBoxLayout(m_footer);
    column->setContentsMargins(12, 4, 12, 12);
    m_storeFailed = dangerLine(texts.menuStoreFailed(), m_setup.dark, m_footer);
    m_storeFailed->setObjectName(QStringLiteral("menuStoreFailed"));
    m_storeFailed->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_storeFailed);
    m_invalidLink = dangerLine(QString(), m_setup.dark, m_footer);
    m_invalidLink->setObjectName(QStringLiteral("menuLinkInvalid"));
    m_invalidLink->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_invalidLink);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    m_save = new BusyButton(texts.menuSave(), m_footer);
    m_save->setObjectName(QStringLiteral("menuSave"));
    m_save->setFixedSize(160, 46);
    connect(m_save, &BusyButton::pressedWhenIdle, this, &MenuMakerScreen::save);
    row->addWidget(m_save);
    m_delete =
        new QPushButton(materialIcon(QStringLiteral("delete_outline"), Theme::forMode(m_setup.dark).danger()),
                        texts.menuDelete(), m_footer);
    m_delete->setObjectName(QStringLiteral("menuDelete"));
    m_delete->setProperty("role", QStringLiteral("danger"));
    m_delete->setMinimumSize(120, 46);
    // Inside a dialog, Qt lets Enter press a button that is an automatic default. Deleting must
    // not happen that way.
    m_delete->setAutoDefault(false);
    connect(m_delete, &QPushButton::clicked, this, &MenuMakerScreen::deleteOpen);
    row->addWidget(m_delete);
    row->addStretch(1);
    column->addLayout(row);
    m_footer->hide();
    return m_footer;
}

// ---- Drawing ---------------------------------------------------------------------------------------------

bool MenuMakerScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

bool MenuMakerScreen::showsItem() const {
    return m_pages->currentWidget() == m_itemPage;
}

bool MenuMakerScreen::showsRetry() const {
    return m_pages->currentWidget() == m_failed;
}

// A loaded state is drawn; every other state first drops m_shown and the footer. With m_shown gone
// openItem gives null, so the editing actions do nothing while the loading or retry page is up.
void MenuMakerScreen::showState(const MenuMakerState &state) {
    if (const auto *loaded = std::get_if<MenuMakerItemLoaded>(&state)) {
        draw(*loaded);
        return;
    }
    m_shown.reset();
    m_footer->hide();
    if (std::holds_alternative<MenuMakerLoadFailed>(state))
        m_failed->showIn(m_pages);
    else
        m_pages->setCurrentWidget(m_loading);
}

// The pointer leads into m_shown and is good only until the next state replaces it. A handler that
// opens a dialog must copy what it needs beforehand, because a new state can arrive while the
// dialog runs.
const MenuChat *MenuMakerScreen::openItem() const {
    return m_shown && m_shown->itemOpen ? &m_shown->path.last() : nullptr;
}

// Copies the state and gives the model its items before anything is drawn, because drawItem looks
// up the open item's index in that model. The footer comes last, as its visibility depends on the
// parts set before it.
void MenuMakerScreen::draw(const MenuMakerItemLoaded &state) {
    m_shown = state;
    m_model->setItems(state.data);
    if (state.itemOpen)
        drawItem(state);
    else
        drawRoot(state);
    m_save->setVisible(state.changed || state.saving);
    m_save->setBusy(state.saving);
    setBannerVisible(m_storeFailed, state.storeFailed);
    const bool linkRefused = !state.invalidLink.isEmpty();
    if (linkRefused)
        m_invalidLink->setText(
            m_context.texts().menuLinkInvalid().arg(isolateFirstStrong(state.invalidLink)));
    setBannerVisible(m_invalidLink, linkRefused);
    m_delete->setVisible(state.itemOpen);
    // Asks whether Save would be seen if the footer were shown. A plain isVisible would be false
    // whenever the footer is hidden, and the footer would then stay hidden although there are
    // changes to save.
    m_footer->setVisible(m_save->isVisibleTo(m_footer) || state.storeFailed || linkRefused || state.itemOpen);
}

void MenuMakerScreen::drawRoot(const MenuMakerItemLoaded &state) {
    const bool empty = m_model->rowCount() == 0;
    m_empty->setVisible(empty);
    m_plusGroup->setVisible(!empty);
    m_groups->setRootIndex(QModelIndex());
    // Forgets which item the fields were filled from. Opening the same item again from the top
    // then fills them anew and puts the focus in the title.
    m_filledCode.clear();
    // The focus moves only on arrival at this page. A redraw while the page is already up leaves
    // the keyboard where the operator has it.
    if (m_pages->currentWidget() == m_rootPage) return;
    m_pages->setCurrentWidget(m_rootPage);
    if (empty)
        m_addGroup->setFocus();
    else
        m_groups->setFocus();
    Q_UNUSED(state);
}

// Relies on the path holding at least two entries when an item is open: the top of the tree and
// the item itself. The text for the way back is read from the entry before the last.
void MenuMakerScreen::drawItem(const MenuMakerItemLoaded &state) {
    const AppLocalizations &texts = m_context.texts();
    const MenuChat &open = state.path.last();
    drawPath(state.path);
    m_backTo->setText(texts.menuBackTo() + u' ' +
                      isolateFirstStrong(state.path.at(state.path.size() - 2).title));
    m_titleLabel->setText(open.itsGroup ? texts.menuGroupName() : texts.menuButtonTitle());
    m_title->setAccessibleName(m_titleLabel->text());
    // Has to be worked out before fillFields, which sets m_filledCode to the open item. The answer
    // is used again at the end, so that the title takes the focus when another item opens but not
    // on each redraw during typing.
    const bool another = open.code != m_filledCode;
    if (another) fillFields(open);
    m_command->setVisible(!open.itsGroup);
    m_command->setText(texts.menuCommand() +
                       (open.jobs.isEmpty() ? QString() : isolateFirstStrong(open.jobs.first().t)) +
                       QStringLiteral("   ") + texts.menuMore() + chevron(layoutDirection()));
    // A checkable action flips its own tick when it is picked. Setting all of them from the item's
    // command keeps the ticks in line with the menu, also when the current command is picked
    // again.
    for (QAction *action : m_commandMenu->actions())
        action->setChecked(action->data().toString() == open.command());
    drawCommand(state);
    m_conditions->setConditions(open.conditions);
    if (m_pages->currentWidget() != m_itemPage) m_pages->setCurrentWidget(m_itemPage);
    if (another) m_title->setFocus();
}

// Reuses the buttons of the last path and only adds or deletes the difference: going from four
// entries to two deletes the last two. Texts, tooltips and enabled states are then set for all
// that remain.
void MenuMakerScreen::drawPath(const QList<MenuChat> &path) {
    while (m_pathButtons.size() > path.size())
        delete m_pathButtons.takeLast();
    while (m_pathButtons.size() < path.size()) {
        auto *entry =
            textButton(QString(), QStringLiteral("menuPath%1").arg(m_pathButtons.size()), m_pathBar);
        // The handler keeps the position and not a code, because the button is reused when the
        // path changes. On a click it looks up what the current path holds at that place, if the
        // path still reaches so far.
        const int at = int(m_pathButtons.size());
        connect(entry, &QPushButton::clicked, this, [this, at] {
            if (m_shown && at < m_shown->path.size()) open(m_shown->path.at(at).code);
        });
        m_pathLayout->insertWidget(at, entry);
        m_pathButtons.append(entry);
    }
    for (qsizetype i = 0; i < path.size(); ++i) {
        QPushButton *entry = m_pathButtons.at(i);
        // Cut first and isolated afterwards: the other way round, the ellipsis could take away the
        // closing direction mark and the chevron would be drawn into the title's direction.
        const QString title =
            entry->fontMetrics().elidedText(path.at(i).title, Qt::ElideRight, kPathEntryWidth);
        entry->setText(isolateFirstStrong(title) + chevron(layoutDirection()));
        entry->setToolTip(path.at(i).title);
        // The last entry is the open item itself, so it cannot be clicked. With three entries, 0
        // and 1 are enabled and 2 is not.
        entry->setEnabled(i + 1 < path.size());
    }
}

// The fields are the source of what is typed: they are filled only when another item opens.
void MenuMakerScreen::fillFields(const MenuChat &open) {
    m_filling = true;
    m_title->setText(open.title);
    m_message->setPlainText(open.message);
    m_filling = false;
    m_filledCode = open.code;
    // Makes the next drawCommand fill the value field even when the new item has the same command
    // as the one before. Going from one link button to another would otherwise leave the first
    // link in the field.
    m_filledCommand.clear();
}

// Shows the editor that belongs to the open item's command and fills it from the first job's
// value. Buttons and operators are refreshed on every draw, but the text field only when the
// command differs from m_filledCommand, so that a redraw does not overwrite what is being typed.
// Must run after fillFields, which clears that memory for another item.
void MenuMakerScreen::drawCommand(const MenuMakerItemLoaded &state) {
    const MenuChat &open = state.path.last();
    const QString command = open.command();
    m_buttonsBox->setVisible(command == MenuChat::kShowMenu);
    m_operators->setVisible(command == QLatin1String("transferConv"));
    const bool valued = command == QLatin1String("openLink") || command == QLatin1String("callJs");
    m_valueBox->setVisible(valued);
    if (command == MenuChat::kShowMenu) m_children->setRootIndex(m_model->indexOfPath(state.path));
    if (command == QLatin1String("transferConv"))
        m_operators->setOperators(splitCodes(open.jobs.first().v), state.dis);
    if (valued && command != m_filledCommand) {
        const AppLocalizations &texts = m_context.texts();
        m_value->setText(open.jobs.first().v);
        m_value->setPlaceholderText(command == QLatin1String("openLink") ? texts.menuLinkHint()
                                                                         : texts.menuEventHint());
        m_value->setAccessibleName(m_value->placeholderText());
        m_context.focus().setGlobalFocous(m_value, QStringLiteral("groupValueItem+") + open.code, false);
        const QString value = open.jobs.first().v;
        // An empty link is not marked here, since the operator has yet to type one.
        // menu_edits::firstInvalidLink does count it as invalid.
        setBannerVisible(m_linkRefused, command == QLatin1String("openLink") && !value.isEmpty() &&
                                  !isWebLink(value));
    }
    // Remembered for commands without a text field too. After a change from a link to a menu and
    // back to a link, the field is therefore filled again with the new, empty value.
    m_filledCommand = command;
}

// ---- Actions ---------------------------------------------------------------------------------------------

void MenuMakerScreen::changeOpen(const std::function<void(MenuChat &)> &change) {
    const MenuChat *current = openItem();
    if (!current) return;
    MenuChat item = *current;
    change(item);
    m_bloc->add(MenuMakerEventChangeItem{item});
}

// The field says at once when a link is not one a visitor may be sent to; what is typed is kept either
// way, and Save holds back a menu with such a link.
void MenuMakerScreen::editValue(const QString &text) {
    const MenuChat *current = openItem();
    if (!current || current->jobs.isEmpty()) return;
    const bool link = current->command() == QLatin1String("openLink");
    setBannerVisible(m_linkRefused, link && !text.isEmpty() && !isWebLink(text));
    // The stored value is trimmed while the field keeps the spaces as typed, because the redraw
    // that follows does not refill it.
    changeOpen([&text](MenuChat &item) { item.jobs.first().v = text.trimmed(); });
}

void MenuMakerScreen::addGroup() {
    if (!m_shown) return;
    const AppLocalizations &texts = m_context.texts();
    // The new group's number is counted from the items shown now: with two groups present it
    // becomes the third. Its code is made here, before the bloc sees it.
    m_bloc->add(MenuMakerNewGroup{
        menu_edits::newGroup(m_shown->data, texts.menuNewGroupTitle(), texts.menuNewGroupMessage())});
}

void MenuMakerScreen::open(const QString &code) {
    if (m_shown) m_bloc->add(MenuMakerEventChangePosition{code});
}

void MenuMakerScreen::openRow(const QModelIndex &index) {
    if (index.isValid()) open(index.data(MenuTreeModel::CodeRole).toString());
}

void MenuMakerScreen::addButton() {
    const MenuChat *current = openItem();
    // A new button is recorded in its parent's list of codes, so the parent must have a command
    // that shows a menu; under any other command the code would overwrite a link or another value.
    if (!current || !current->showsMenu()) return;
    auto [parent, button] = menu_edits::newButton(*current, m_context.texts().menuNewButtonTitle());
    // Parent and button travel in one event, so there is no moment at which the menu lists a
    // button that does not exist or holds one that nothing lists.
    m_bloc->add(MenuMakerNewItem{parent, button});
}

void MenuMakerScreen::chooseCommand(const QString &code) {
    const MenuChat *current = openItem();
    // The catalogue is asked for in the language of the screen, because the entry brings its
    // visible text along into the item.
    const auto command = catalogueEntry(MenuChat::commandCatalogue(m_context.texts().isRightToLeft()), code);
    if (!current || !command) return;
    m_bloc->add(MenuMakerEventChangeItem{menu_edits::withCommand(*current, *command)});
}

void MenuMakerScreen::chooseOperators() {
    const MenuChat *current = openItem();
    if (!current || current->command() != QLatin1String("transferConv")) return;
    // The operator dialog works on a team, so the item's operators are wrapped in a made-up one.
    // Only its partners are read back; the code and image just fill the fields.
    Team fake;
    fake.code = QStringLiteral("fake");
    fake.image = QStringLiteral(":)");
    fake.partners = splitCodes(current->jobs.first().v);
    const QList<Di> memberships = m_shown->dis;
    const QPointer<MenuMakerScreen> alive(this); // the dialog runs its own event loop
    const std::optional<Team> chosen = m_setup.chooseOperators(this, fake, memberships);
    if (!alive || !chosen) return;
    // Written back in the form the value had: partners a1 and b2 become "a1-b2".
    const QString value = chosen->partners.join(u'-');
    changeOpen([&value](MenuChat &item) {
        // Checked again because changeOpen takes the item that is open after the dialog, which
        // need not be the one checked before it.
        if (!item.jobs.isEmpty()) item.jobs.first().v = value;
    });
}

void MenuMakerScreen::addCondition() {
    if (!openItem()) return;
    const QPointer<MenuMakerScreen> alive(this);
    const std::optional<Condition> chosen = m_setup.chooseCondition(this, std::nullopt);
    if (!alive || !chosen) return;
    changeOpen([&chosen](MenuChat &item) { item.conditions.append(*chosen); });
}

void MenuMakerScreen::openConditionMenu(const QModelIndex &index) {
    if (!openItem() || !index.isValid()) return;
    const AppLocalizations &texts = m_context.texts();
    // The row number is kept for the two menu entries instead of the index, which would no longer
    // hold once the model is reset. Both handlers check the row against the item again.
    const int row = index.row();
    m_conditionList->setCurrentIndex(index);
    popupEditDeleteMenu(
        m_conditionList, index, texts.menuConditionEdit(), texts.menuConditionRemove(), m_setup.dark,
        [this, row] { editCondition(row); }, [this, row] { removeCondition(row); });
}

void MenuMakerScreen::editCondition(int row) {
    const MenuChat *current = openItem();
    if (!current || row < 0 || row >= current->conditions.size()) return;
    // A copy, since the open item can be replaced while the dialog runs. Row and old value go
    // together to withConditionChanged, which finds the condition again if it has moved and
    // changes nothing if it is gone.
    const Condition was = current->conditions.at(row);
    const QPointer<MenuMakerScreen> alive(this); // the dialog runs its own event loop
    const std::optional<Condition> now = m_setup.chooseCondition(this, was);
    // An unchanged condition sends no event.
    if (!alive || !now || *now == was) return;
    changeOpen([&](MenuChat &item) { item = menu_edits::withConditionChanged(item, row, was, *now); });
    m_conditionList->setCurrentIndex(m_conditions->index(row));
}

// A condition that holds a typed value goes only when the operator says so; one without a value holds
// nothing that could not be chosen again in a moment, so it goes at once.
void MenuMakerScreen::removeCondition(int row) {
    const MenuChat *current = openItem();
    if (!current || row < 0 || row >= current->conditions.size()) return;
    const Condition was = current->conditions.at(row);
    if (was.hv && !was.v.trimmed().isEmpty()) {
        const QPointer<MenuMakerScreen> alive(this);
        if (!m_setup.confirmConditionRemoval(this, was) || !alive) return;
    }
    changeOpen([&](MenuChat &item) { item = menu_edits::withoutCondition(item, row, was); });
    focusConditionNear(row);
}

// After a removal the keyboard stays where it was: on the row that took the removed one's place, or on
// "New condition" when none is left.
void MenuMakerScreen::focusConditionNear(int row) {
    const int left = m_conditions->rowCount();
    if (left == 0) {
        m_newCondition->setFocus();
        return;
    }
    // Removing the last row leaves the number one past the end: with two rows left and row 2
    // removed, the smaller of 2 and 1 picks row 1.
    m_conditionList->setCurrentIndex(m_conditions->index(std::min(row, left - 1)));
    m_conditionList->setFocus();
}

void MenuMakerScreen::deleteOpen() {
    const MenuChat *current = openItem();
    if (!current) return;
    // The code is copied before the question is asked, so the answer applies to the item the
    // operator was asked about, even if another state arrives meanwhile.
    const QString code = current->code;
    const QPointer<MenuMakerScreen> alive(this);
    if (!m_setup.confirmDelete(this) || !alive) return;
    m_bloc->add(MenuMakerEventDeleteItem{code});
}

void MenuMakerScreen::save() {
    // Nothing is sent without changes or while a store is still running.
    if (m_shown && m_shown->changed && !m_shown->saving) m_bloc->add(MenuMakerEventSaveAll{});
}

// Asks only when something is not stored yet; while loading, or after a failed read, the screen
// closes at once. It does not close itself but emits closeRequested and leaves the rest to its
// owner.
void MenuMakerScreen::leave() {
    if (m_shown && m_shown->changed) {
        const QPointer<MenuMakerScreen> alive(this);
        if (!m_setup.confirmDiscard(this) || !alive) return;
    }
    Q_EMIT closeRequested();
}

// Esc steps back along the path, and leaves from the top.
void MenuMakerScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Clicking the button keeps one way back for mouse and keyboard. From a button in a group, the
    // first Esc opens the group, the second the top of the tree, and the third leaves.
    if (m_shown && m_shown->itemOpen)
        m_backTo->click();
    else
        leave();
}

} // namespace nuvaro
