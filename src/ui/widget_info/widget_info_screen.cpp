/*
 * Builds the settings form of a new or existing widget and keeps the values being edited apart
 * from those the service has. Requests go to a WiInfoBloc as events; its states come back through
 * onState() to showState(), which picks a page or passes the state to draw(). The first state with
 * a widget is copied into m_form and the text fields; from then on redraw() paints from m_form and
 * from the last state, kept in m_shown. confirm() merges both in composed() and submits the
 * result, while followSaving() records what was stored so that leave() can ask about unsaved
 * edits.
 */
#include "ui/widget_info/widget_info_screen.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "core/service_address.h"
#include "core/widget_picture.h"
#include "ui/help_center/help_center_settings_screen.h"
#include "ui/utils/action_row_delegate.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/color_picker/color_pick_dialog.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/file_chooser.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/form_parts.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/screen_navigator.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/switch_row.h"
#include "ui/utils/theme.h"
#include "ui/utils/toggle_switch.h"
#include "ui/utils/ui_context.h"
#include "ui/widget_info/bloc/wi_info_bloc.h"
#include "ui/widget_info/home_article_list_model.h"
#include "ui/widget_info/pattern_tile.h"
#include "ui/widget_info/round_picture_button.h"
#include "ui/widget_info/tab_mode_card.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kFormWidth = 550;
constexpr int kPicture = 90;
constexpr int kLogo = 60;
// drawArticles() multiplies this by the row count to size a list that has no scroll bar, so a
// delegate drawing taller rows would have its last ones cut off.
constexpr int kArticleRow = 48;
constexpr int kPatternColumns = 5;
// The mode values are compared as text with m_form.tabMode and also name the cards, so a card's
// value and the stored config must use the same string.
const QString kSinglePage = QStringLiteral("1");
const QString kLandingPage = QStringLiteral("0");
// Stands in when a widget has no picture of its own, and is also the fallback handed to the
// picture cache for the profile picture and the logo.
const QString kDefaultPicture = QStringLiteral("defwi");
// The greeting a widget starts with, whatever language the console speaks.
const QString kDefaultTitle = QStringLiteral("سلام👋");
const QString kDefaultDescription = QStringLiteral("در اولین فرصت پاسخگو هستیم!");

// The first department of a new widget speaks the widget's language.
Team firstDepartment(const QString &lang) {
    // Any language other than "en" gets the Persian texts, so an unknown or empty code ends up
    // there too.
    Team team;
    team.code = QStringLiteral("firstDefault");
    // Three code points, the middle one a zero-width joiner, that a capable font draws as one
    // emoji. Dropping the joiner would show two separate pictures.
    team.image = QStringLiteral("\U0001F469\u200D\U0001F4BB");
    const bool english = lang == QLatin1String("en");
    team.title = english ? QStringLiteral("Online Chat") : QStringLiteral("گفتگوی آنلاین");
    team.content = english ? QStringLiteral("We will answer any questions you have!")
                           : QStringLiteral("هر سوالی دارید پاسخگو هستیم!");
    return team;
}

// Three outcomes must stay apart: nullopt means the user cancelled and nothing is reported, empty
// bytes mean the file could not be opened (or holds nothing), and anything else is the file's
// content, unchecked as to whether it is an image.
std::optional<QByteArray> desktopImageChooser(QWidget *parent, const QString &title,
                                              const AppLocalizations &texts) {
    const QString path = FileChooser::openFileName(
        parent, title, texts,
        texts.wiInfoImageFiles() + QStringLiteral(" (*.png *.jpg *.jpeg *.gif *.webp *.bmp)"));
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

} // namespace

// The bloc is created from m_setup.au because setup has been moved from by then. Members are
// initialised in the order they are declared, so m_setup has to stay declared before m_bloc.
WidgetInfoScreen::WidgetInfoScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(WiInfoBloc::create(context.app(), m_setup.au)) {
    const AppLocalizations &texts = context.texts();
    const QString subtitle = m_bloc->isNew() ? texts.wiInfoNewSubtitle() : QString();
    const SettingsFrame frame = buildSettingsFrame(this, texts.wiInfoTitle(), subtitle,
                                                   texts.wiInfoLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &WidgetInfoScreen::leave);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    // The form page is built once and kept, so a retry after a failed load sends the load event
    // again without rebuilding anything.
    connect(m_failed, &RetryPanel::retryRequested, this, [this] { m_bloc->add(WiInfoLoad{}); });
    m_formPage = buildForm(m_pages);
    m_pages->addWidget(m_formPage);
    // Both connections are made before the load event is added, so a state that arrives at once
    // still reaches onState(). With load false no request is made here and the page stays as
    // buildSettingsFrame() left it.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &WidgetInfoScreen::onState);
    connect(&context.pictures(), &PictureCache::ready, this, &WidgetInfoScreen::refreshPictures);
    if (load) m_bloc->add(WiInfoLoad{});
}

WidgetInfoScreen::~WidgetInfoScreen() {
    // Closed by hand in the destructor body, while the widgets and the other members the state
    // handler uses still exist.
    m_bloc->close();
}

// ---- Building ------------------------------------------------------------------------------------------

QWidget *WidgetInfoScreen::buildForm(QWidget *parent) {
    // The order of the calls below is the order on screen, since each part is appended to the same
    // column. Many of them also set members that the loop near the end and redraw() rely on.
    const AppLocalizations &texts = m_context.texts();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(16, 16, 16, 24);
    column->setSpacing(14);
    column->addWidget(buildPictureRow(form));
    m_name = textField(texts.wiInfoName(), QStringLiteral("wiInfoName"), form, column);
    m_name->setPlaceholderText(texts.wiInfoNameHint());
    m_nameNeeded = dangerLine(texts.wiInfoNameNeeded(), m_setup.dark, form);
    m_nameNeeded->setObjectName(QStringLiteral("wiInfoNameNeeded"));
    column->addWidget(m_nameNeeded);
    // textEdited fires for typing but not for setText(), so copying a stored name into the field
    // leaves the warning alone, while the first key the user presses hides it.
    connect(m_name, &QLineEdit::textEdited, m_nameNeeded, [this] { setBannerVisible(m_nameNeeded, false); });
    column->addWidget(buildTabModes(form));
    column->addWidget(buildLanding(form));
    column->addWidget(buildColorRow(form));
    column->addWidget(buildChoiceRow(
        texts.wiInfoLanguage(),
        {{QStringLiteral("fa"), QStringLiteral("فارسی")}, {QStringLiteral("en"), QStringLiteral("English")}},
        form));
    m_voice = addSwitchRow(column, texts.wiInfoVoice(), QStringLiteral("wiInfoVoice"), form);
    m_files = addSwitchRow(column, texts.wiInfoFile(), QStringLiteral("wiInfoFile"), form);
    // The switch writes to m_form and then repaints from it. The service hears of the change when
    // confirm() submits the form.
    connect(m_voice, &ToggleSwitch::toggled, this, [this](bool on) {
        m_form.voice = on;
        redraw();
    });
    connect(m_files, &ToggleSwitch::toggled, this, [this](bool on) {
        m_form.files = on;
        redraw();
    });
    m_title = textField(texts.wiInfoHeadTitle(), QStringLiteral("wiInfoHeadTitle"), form, column);
    m_description = textField(texts.wiInfoDescription(), QStringLiteral("wiInfoDescription"), form, column);
    column->addWidget(buildPosition(form));
    column->addWidget(buildPatterns(form));
    column->addWidget(buildArticles(form));

    // Created without text; draw() fills it from the state's problem, and the picture choosers
    // write their own message into it.
    m_problem = dangerLine(QString(), m_setup.dark, form);
    column->addWidget(m_problem);
    m_saved = new QLabel(texts.wiInfoSaved(), form);
    m_saved->setProperty("role", QStringLiteral("muted"));
    m_saved->setAlignment(Qt::AlignCenter);
    m_saved->hide();
    column->addWidget(m_saved);
    m_ok = new BusyButton(texts.wiInfoOk(), form);
    m_ok->setObjectName(QStringLiteral("wiInfoOk"));
    m_ok->setFixedSize(180, 49);
    connect(m_ok, &BusyButton::pressedWhenIdle, this, &WidgetInfoScreen::confirm);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // Has to follow the builders above: m_bottom and m_side are made in buildPosition(), and
    // connecting them earlier would use pointers not yet set. Typing hides the saved note, since
    // what it says no longer fits the form.
    for (QLineEdit *field : {m_name, m_title, m_description, m_bottom, m_side}) {
        connect(field, &QLineEdit::returnPressed, this, &WidgetInfoScreen::confirm);
        connect(field, &QLineEdit::textEdited, m_saved, &QWidget::hide);
    }
    // A second way to submit from the keyboard, besides Enter in a text field. Both can arrive
    // during a save, which is why confirm() checks for that itself.
    onCtrlEnter(form, [this] { confirm(); });

    auto *scroll = scrollingColumn(form, kFormWidth, parent);
    return scroll;
}

QWidget *WidgetInfoScreen::buildPictureRow(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    const Theme theme = Theme::forMode(m_setup.dark);
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    m_picture = new RoundPictureButton(kPicture, row);
    m_picture->setObjectName(QStringLiteral("wiInfoPicture"));
    // Kept out of the Tab order, because the camera button beside it does the same; redraw() makes
    // the camera its focus proxy when a widget exists.
    m_picture->setFocusPolicy(Qt::NoFocus);
    m_picture->setPlaceholder(QStringLiteral("forum"), Qt::white);
    layout->addWidget(m_picture);
    m_camera =
        iconToolButton(QStringLiteral("photo_camera"), theme.primary(), texts.wiInfoChoosePicture(), 22, row);
    m_camera->setObjectName(QStringLiteral("wiInfoCamera"));
    // The picture does what the camera does; at the keyboard the camera stands for both.
    m_picture->setAccessibleName(texts.wiInfoChoosePicture());
    connect(m_camera, &QToolButton::clicked, this, &WidgetInfoScreen::choosePicture);
    // redraw() hides the camera while there is no stored widget, and that hidden flag decides here
    // whether a click on the picture does anything.
    connect(m_picture, &QAbstractButton::clicked, this, [this] {
        if (!m_camera->isHidden()) choosePicture();
    });
    layout->addWidget(m_camera, 0, Qt::AlignBottom);
    m_deletePicture = iconToolButton(QStringLiteral("delete_outline"), theme.danger(),
                                     texts.wiInfoRemovePicture(), 22, row);
    m_deletePicture->setObjectName(QStringLiteral("wiInfoDeletePicture"));
    // The saved note is hidden at once, without waiting for the bloc to answer, so it does not
    // stand beside a change made after that save.
    connect(m_deletePicture, &QToolButton::clicked, this, [this] {
        m_saved->hide();
        m_bloc->add(WiInfoDeleteProfilePhoto{});
    });
    layout->addWidget(m_deletePicture, 0, Qt::AlignBottom);
    layout->addStretch(1);
    return row;
}

QWidget *WidgetInfoScreen::buildTabModes(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // The loop variables refer to a temporary list that is gone after the loop, so the click
    // handler takes its own copy with value = value. A plain reference would dangle by the time of
    // the click.
    for (const auto &[value, name] : {std::pair{kSinglePage, texts.wiInfoSinglePage()},
                                      std::pair{kLandingPage, texts.wiInfoLandingPage()}}) {
        auto *card = new TabModeCard(value, name, m_setup.dark, row);
        card->setObjectName(QStringLiteral("wiInfoTab") + value);
        // The cards share no button group. The click stores the value, and redraw() then sets the
        // check on both cards by comparing with it, so choosing "0" unchecks "1".
        connect(card, &QAbstractButton::clicked, this, [this, value = value] {
            m_form.tabMode = value;
            redraw();
        });
        layout->addWidget(card);
        m_tabCards.append(card);
    }
    return row;
}

QWidget *WidgetInfoScreen::buildLanding(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    m_landing = new QWidget(parent);
    auto *column = new QVBoxLayout(m_landing);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    m_logoSwitch =
        addSwitchRow(column, texts.wiInfoShowLogo(), QStringLiteral("wiInfoLogoSwitch"), m_landing);
    connect(m_logoSwitch, &ToggleSwitch::toggled, this, [this](bool on) {
        m_form.landingLogo = on;
        redraw();
    });
    // Label and logo button sit in a widget of their own so that redraw() can hide them together
    // when the logo switch is off.
    m_logoRow = new QWidget(m_landing);
    auto *logoLayout = new QHBoxLayout(m_logoRow);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(texts.wiInfoUploadLogo(), m_logoRow);
    label->setWordWrap(true);
    logoLayout->addWidget(label, 1);
    m_logo = new RoundPictureButton(kLogo, m_logoRow);
    m_logo->setObjectName(QStringLiteral("wiInfoLogo"));
    // Unlike the profile picture, the logo has no button beside it, so it must take keyboard focus
    // itself.
    m_logo->setFocusPolicy(Qt::StrongFocus);
    m_logo->setCursor(Qt::PointingHandCursor);
    m_logo->setAccessibleName(texts.wiInfoChooseLogo());
    m_logo->setToolTip(texts.wiInfoChooseLogo());
    const Theme theme = Theme::forMode(m_setup.dark);
    m_logo->setBackground(theme.pressed());
    m_logo->setPlaceholder(QStringLiteral("add_photo_alternate"), theme.mutedText());
    connect(m_logo, &QAbstractButton::clicked, this, &WidgetInfoScreen::chooseLogo);
    logoLayout->addWidget(m_logo);
    column->addWidget(m_logoRow);
    m_operatorsSwitch =
        addSwitchRow(column, texts.wiInfoShowOperators(), QStringLiteral("wiInfoOperatorsSwitch"), m_landing);
    connect(m_operatorsSwitch, &ToggleSwitch::toggled, this, [this](bool on) {
        m_form.operatorsOnLanding = on;
        redraw();
    });
    return m_landing;
}

QWidget *WidgetInfoScreen::buildColorRow(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sectionHeading(texts.wiInfoColorTheme(), row), 1);
    m_pickColor = new QPushButton(texts.wiInfoPickColor(), row);
    m_pickColor->setObjectName(QStringLiteral("wiInfoPickColor"));
    connect(m_pickColor, &QPushButton::clicked, this, &WidgetInfoScreen::openColorDialog);
    layout->addWidget(m_pickColor);
    // Has no content of its own; redraw() paints it through a style sheet in the colour now in
    // m_form.
    m_swatch = new QLabel(row);
    m_swatch->setFixedSize(24, 24);
    layout->addWidget(m_swatch);
    return row;
}

QWidget *WidgetInfoScreen::buildChoiceRow(const QString &label,
                                          const QList<std::pair<QString, QString>> &choices,
                                          QWidget *parent) {
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sectionHeading(label, row), 1);
    for (const auto &[value, text] : choices) {
        auto *button = new QPushButton(text, row);
        button->setObjectName(QStringLiteral("wiInfoChoice_") + value);
        button->setProperty("role", QStringLiteral("text"));
        // Inside a QDialog push buttons are auto-default, and Enter in a text field could then
        // press this one instead of confirming the form.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, value = value] { choose(value); });
        layout->addWidget(button);
        // Both choice rows share this map, keyed by value alone, so a value may not occur in two
        // rows. With "fa", "en", "right" and "left" they do not meet; a repeated key would replace
        // the earlier button and leave it without highlighting.
        m_choices.insert(value, button);
    }
    return row;
}

QWidget *WidgetInfoScreen::buildPosition(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    m_position = new QWidget(parent);
    auto *column = new QVBoxLayout(m_position);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(buildChoiceRow(
        texts.wiInfoPosition(),
        {{QStringLiteral("right"), texts.wiInfoRight()}, {QStringLiteral("left"), texts.wiInfoLeft()}},
        m_position));
    // The label becomes the field's buddy, which ties the two together for mnemonics and screen
    // readers. The row layout needs no parent because addLayout() takes it over.
    auto addMargin = [&](QLabel *label, QLineEdit *field) {
        label->setBuddy(field);
        auto *row = new QHBoxLayout;
        label->setWordWrap(true);
        row->addWidget(label, 1);
        row->addWidget(field);
        column->addLayout(row);
    };
    m_bottom = marginField(QStringLiteral("wiInfoBottom"), QStringLiteral("yAxisController"), m_position);
    addMargin(new QLabel(texts.wiInfoBottomMargin(), m_position), m_bottom);
    // Left without text here, as the wording depends on the chosen side; redraw() sets it.
    m_sideLabel = new QLabel(m_position);
    m_side = marginField(QStringLiteral("wiInfoSide"), QStringLiteral("xAxisController"), m_position);
    addMargin(m_sideLabel, m_side);
    return m_position;
}

QLineEdit *WidgetInfoScreen::marginField(const QString &name, const QString &focusKey, QWidget *parent) {
    QLineEdit *field = countField(name, parent);
    // A hint that shows while the field is empty, not a value: composed() sends the field's text
    // as it stands, so an untouched empty field is sent as empty text, not as 20.
    field->setPlaceholderText(QStringLiteral("20"));
    field->setFixedWidth(90);
    m_context.focus().setGlobalFocous(field, focusKey, false);
    return field;
}

QWidget *WidgetInfoScreen::buildPatterns(QWidget *parent) {
    auto *section = new QWidget(parent);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(sectionHeading(m_context.texts().wiInfoPattern(), section));
    auto *grid = new QGridLayout;
    grid->setSpacing(12);
    int index = 0;
    for (const auto &[pattern, scale] : PatternTile::patterns()) {
        auto *tile = new PatternTile(pattern, scale, section);
        tile->setObjectName(QStringLiteral("wiInfoPattern_") + pattern);
        connect(tile, &QAbstractButton::clicked, this, [this, pattern = pattern] {
            m_form.pattern = pattern;
            redraw();
        });
        // Fills the grid row by row. With 5 columns, index 7 lands in row 7 / 5 = 1 and column 7 %
        // 5 = 2.
        grid->addWidget(tile, index / kPatternColumns, index % kPatternColumns);
        m_patterns.append(tile);
        ++index;
    }
    // Equal stretches on both sides keep the grid at its own width in the middle; without them the
    // columns would spread over the form.
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addLayout(grid);
    centred->addStretch(1);
    column->addLayout(centred);
    return section;
}

QWidget *WidgetInfoScreen::buildArticles(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    m_articles = new QWidget(parent);
    auto *column = new QVBoxLayout(m_articles);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(sectionHeading(texts.wiInfoArticles(), m_articles));
    // setModel() does not take ownership, so the model is given the screen as its parent. The
    // delegate below belongs to the list for the same reason.
    m_articleModel = new HomeArticleListModel(this);
    m_articleList = new QListView(m_articles);
    m_articleList->setObjectName(QStringLiteral("wiInfoArticleList"));
    m_articleList->setModel(m_articleModel);
    auto *delegate = new ActionRowDelegate(QStringLiteral("article"), texts.wiInfoDeleteArticle(),
                                           ActionRowDelegate::Tone::Danger, m_setup.dark, m_articleList);
    connect(delegate, &ActionRowDelegate::actionRequested, this, &WidgetInfoScreen::removeArticle);
    m_articleList->setItemDelegate(delegate);
    // Without tracking, the view receives mouse moves only while a button is held, and the
    // delegate could not follow a pointer that merely hovers over a row.
    m_articleList->setMouseTracking(true);
    m_articleList->setFrameShape(QFrame::NoFrame);
    m_articleList->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_articleList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // drawArticles() makes the list as high as its rows, so the surrounding page does the
    // scrolling.
    m_articleList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_articleList->setAccessibleName(texts.wiInfoArticles());
    // The widget context limits the Delete key to the moment the list itself has focus; a wider
    // context would take the key from the text fields. The two null arguments are slot members,
    // passed only to reach the context.
    auto *remove = new QShortcut(QKeySequence::Delete, m_articleList, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] { removeArticle(m_articleList->currentIndex()); });
    column->addWidget(m_articleList);
    m_addArticle = new QPushButton(texts.wiInfoAddArticle(), m_articles);
    m_addArticle->setObjectName(QStringLiteral("wiInfoAddArticle"));
    m_addArticle->setProperty("role", QStringLiteral("text"));
    m_addArticle->setAutoDefault(false);
    connect(m_addArticle, &QPushButton::clicked, this, &WidgetInfoScreen::addArticle);
    column->addWidget(m_addArticle, 0, Qt::AlignLeading);
    m_articlesFailed =
        new RetryPanel(texts.wiInfoArticlesFailed(), texts.tryAgain(), m_setup.dark, m_articles);
    m_articlesFailed->setObjectName(QStringLiteral("wiInfoArticlesFailed"));
    // A quiet button: inside the form, only OK is filled.
    m_articlesFailed->retryButton()->setProperty("role", QStringLiteral("text"));
    m_articlesFailed->retryButton()->setAutoDefault(false);
    connect(m_articlesFailed, &RetryPanel::retryRequested, this,
            [this] { m_bloc->add(WiInfoReadArticles{}); });
    column->addWidget(m_articlesFailed);
    return m_articles;
}

QLineEdit *WidgetInfoScreen::textField(const QString &label, const QString &name, QWidget *parent,
                                       QVBoxLayout *column) {
    // Adds the heading and then the field to the column, so the place of the call in buildForm()
    // is also the place on screen. The label doubles as the accessible name, as the heading is a
    // separate widget.
    column->addWidget(sectionHeading(label, parent));
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMinimumHeight(40);
    field->setAccessibleName(label);
    column->addWidget(field);
    return field;
}

// ---- Drawing -------------------------------------------------------------------------------------------

bool WidgetInfoScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

void WidgetInfoScreen::onState() {
    showState(m_bloc->state());
}

void WidgetInfoScreen::showState(const WiInfoState &state) {
    if (const auto *shown = std::get_if<WiInfoShow>(&state)) {
        draw(*shown);
    } else if (const auto *closing = std::get_if<WiInfoClosePage>(&state)) {
        // A second closing state is ignored, so listeners get each signal at most once from here.
        // widgetCreated goes out before closeRequested, so the new widget is known before the
        // screen may be taken down.
        if (m_closing) return;
        m_closing = true;
        if (closing->created) Q_EMIT widgetCreated(*closing->created);
        Q_EMIT closeRequested();
    } else if (std::holds_alternative<WiInfoLoadFailed>(state)) {
        m_pages->setCurrentWidget(m_failed);
        // Puts the keyboard on the one useful action of this page.
        m_failed->retryButton()->setFocus();
    } else {
        // Whatever is not handled above counts as loading, so a new kind of state would show the
        // loading page until it gets a branch of its own.
        m_pages->setCurrentWidget(m_loading);
    }
}

void WidgetInfoScreen::draw(const WiInfoShow &state) {
    // Stored first, because redraw(), followSaving() and the click handlers read m_shown rather
    // than the argument.
    m_shown = state;
    // Copying happens once. Later states, such as those after a picture upload or a save, must not
    // overwrite what the user has typed since.
    const bool copied = state.widget && !m_form.loadedOnce;
    if (copied) copyFrom(*state.widget);
    m_ok->setBusy(state.saving);
    m_problem->setText(problemText(state.problem));
    setBannerVisible(m_problem, state.problem != WiInfoProblem::None);
    // While a save is running the note stays hidden, even if the state still carries saved from an
    // earlier one.
    setBannerVisible(m_saved, state.saved && !state.saving);
    redraw(!copied);
    // Comes after redraw() on purpose: for a new widget redraw() puts in the default greeting, and
    // the first snapshot has to include it. Taken earlier, the untouched form would count as
    // edited.
    followSaving(state, copied);
    // Focus moves to the name only when the form replaces another page. Doing it for every state
    // would pull the cursor out of the field being typed in.
    if (m_pages->currentWidget() != m_formPage) {
        m_pages->setCurrentWidget(m_formPage);
        m_name->setFocus();
    }
}

// The form as first drawn, or as copied from the widget, is what the service has; then what each OK it took
// sent.
void WidgetInfoScreen::followSaving(const WiInfoShow &state, bool copied) {
    if (!m_storedEdits || copied) m_storedEdits = edits();
    // The submitted snapshot has to outlive the states drawn while the save runs; it is settled by
    // the first state that is no longer saving.
    if (state.saving) return;
    // The snapshot sent becomes the stored one, not the form as it is now. If "Shop" was sent and
    // the user made it "Shop 2" meanwhile, "Shop" is recorded and the form still counts as edited.
    // After a failure the old record stays and the edits remain unsaved.
    if (state.saved && m_sentEdits) m_storedEdits = m_sentEdits;
    m_sentEdits.reset();
}

WidgetInfoScreen::Edits WidgetInfoScreen::edits() const {
    // Texts are taken raw, so a field typed back to its stored value counts as unchanged again. A
    // new control that keeps its value outside m_form has to be added here, or leaving would drop
    // it without asking.
    return {m_form, m_name->text(), m_title->text(), m_description->text(), m_bottom->text(), m_side->text()};
}

bool WidgetInfoScreen::hasUnsavedEdits() const {
    // Before the first draw there is nothing to lose, so leaving asks no question.
    if (!m_shown || !m_storedEdits) return false;
    // Article changes go to the bloc and not into m_form, so the snapshot cannot show them and the
    // state's own flag is needed.
    return m_shown->articlesUnsaved || edits() != *m_storedEdits;
}

void WidgetInfoScreen::leave() {
    if (hasUnsavedEdits()) {
        const QPointer<WidgetInfoScreen> alive(this); // the question runs its own event loop
        // Two reasons to stop: the user chose to stay, or the screen was deleted while the
        // question was open. In the second case emitting the signal below would touch a dead
        // object.
        if (!askToDiscard(this, m_context.texts(), m_context.texts().wiInfoUnsavedAsk()) || !alive) return;
    }
    Q_EMIT closeRequested();
}

void WidgetInfoScreen::copyFrom(const MWidget &widget) {
    const WiConfig &config = widget.config;
    m_name->setText(widget.name);
    m_title->setText(widget.title);
    m_description->setText(widget.content);
    // A widget without a stored colour is shown in the blue accent, and composed() then writes
    // that colour into the config on the next OK.
    m_form.color = config.color.value_or(QColor::fromRgba(WiConfig::kBlueAccent));
    m_form.pattern = config.pattern;
    // No control on this form changes nightmode; it is carried along so that composed() hands back
    // the value that was loaded.
    m_form.nightmode = config.nightmode;
    m_form.lang = config.lang;
    m_form.operatorsOnLanding = config.showOperatorsOnLanding;
    m_form.landingLogo = config.landingphotoEn;
    m_form.files = config.enaFile;
    m_form.voice = config.enaVoice;
    m_form.tabMode = config.tabMode;
    m_form.position = config.pos;
    m_bottom->setText(config.posb);
    m_side->setText(config.posr);
    m_form.loadedOnce = true;
}

void WidgetInfoScreen::fillDefaultTexts() {
    // One filled field is enough to leave both alone: an empty title beside a description is taken
    // as intended.
    if (!m_title->text().isEmpty() || !m_description->text().isEmpty()) return;
    m_title->setText(kDefaultTitle);
    m_description->setText(kDefaultDescription);
}

// Draws the working values; nothing here is stored before OK. A widget with neither title nor description
// gets the greeting back, except on the build that first copies the stored widget.
void WidgetInfoScreen::redraw(bool fillTexts) {
    // The controls are connected before the first state arrives, and what follows reads m_shown
    // without further checks.
    if (!m_shown) return;
    if (fillTexts) fillDefaultTexts();
    const AppLocalizations &texts = m_context.texts();
    const Theme theme = Theme::forMode(m_setup.dark);
    const std::optional<MWidget> &widget = m_shown->widget;
    if (m_shown->saving) setBannerVisible(m_saved, false);

    m_picture->setBackground(m_form.color);
    m_picture->setBusy(m_shown->pictureBusy);
    // Uploading or deleting a picture needs a widget that already exists, so a new one shows
    // neither button.
    m_camera->setVisible(bool(widget));
    m_deletePicture->setVisible(bool(widget));
    m_camera->setEnabled(!m_shown->pictureBusy);
    m_deletePicture->setEnabled(!m_shown->pictureBusy);
    m_picture->setCursor(widget ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A hidden camera cannot stand for the picture: Tab would stop at the field before it and stay there.
    m_picture->setFocusProxy(widget ? m_camera : nullptr);
    m_picture->setEnabled(bool(widget));

    for (TabModeCard *card : std::as_const(m_tabCards))
        card->setChecked(card->value() == m_form.tabMode);
    // A new widget shows no landing settings even in landing mode; composed() does not send them
    // for it either.
    m_landing->setVisible(widget && m_form.tabMode != kSinglePage);
    m_logoSwitch->setChecked(m_form.landingLogo);
    m_logoRow->setVisible(m_form.landingLogo);
    m_logo->setBusy(m_shown->landingBusy);
    m_operatorsSwitch->setChecked(m_form.operatorsOnLanding);

    m_swatch->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px; border: 1px solid %2;")
                                .arg(cssColor(m_form.color), cssColor(theme.border())));
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it) {
        // One pass marks both rows, as the keys do not overlap: with language "fa" and position
        // "right", those two are bold and "en" and "left" normal.
        const bool chosen = it.key() == m_form.lang || it.key() == m_form.position;
        it.value()->setStyleSheet(
            chosen ? QStringLiteral("font-weight: bold; color: %1;").arg(cssColor(theme.primary()))
                   : QStringLiteral("font-weight: normal; color: %1;").arg(cssColor(theme.text())));
    }
    m_voice->setChecked(m_form.voice);
    m_files->setChecked(m_form.files);

    m_position->setVisible(bool(widget));
    QString side = texts.wiInfoSideMargin();
    // The translated text holds the word POSITION as a slot for the side's name, so a translation
    // has to keep it. Any position other than "left" reads as right.
    side.replace(QStringLiteral("POSITION"),
                 m_form.position == QLatin1String("left") ? texts.wiInfoLeft() : texts.wiInfoRight());
    m_sideLabel->setText(side);

    for (PatternTile *tile : std::as_const(m_patterns)) {
        tile->setThemeColor(m_form.color);
        tile->setChecked(tile->pattern() == m_form.pattern);
    }

    drawArticles();
    refreshPictures();
}

// A help center that could not be read says so in place of the articles: listing none would read as a
// widget without articles, and offering to add would choose from nothing.
void WidgetInfoScreen::drawArticles() {
    const std::optional<MWidget> &widget = m_shown->widget;
    const bool failed = widget && m_shown->articlesFailed;
    // Without categories there is nothing to choose from, so the whole section stays hidden unless
    // reading failed.
    const bool listed = widget && !failed && !m_shown->categories.isEmpty();
    m_articles->setVisible(failed || listed);
    m_articlesFailed->setVisible(failed);
    if (!listed) {
        // Reached both when the section is hidden and when the failure panel shows; in the latter
        // case the list and the add button must go, as they share its parent.
        m_articleList->hide();
        m_addArticle->hide();
        return;
    }
    m_articleModel->setRows(HomeArticleListModel::shown(widget->config.mAr, m_shown->categories));
    // Three articles give 3 * 48 + 2 = 146 pixels, so the list has no need to scroll.
    m_articleList->setFixedHeight(m_articleModel->rowCount() * kArticleRow + 2);
    m_articleList->setVisible(m_articleModel->rowCount() > 0);
    // The limit counts the codes held in the config, not the rows on display, and the button goes
    // away once it is reached.
    m_addArticle->setVisible(widget->config.mAr.size() < HomeArticleListModel::kMostOnHomePage);
}

void WidgetInfoScreen::refreshPictures() {
    // Also called by the picture cache whenever it reports one ready, possibly before the first
    // state. It touches nothing but pictures, so it cannot disturb typing.
    if (!m_shown) return;
    const QUrl base = m_context.app().config().serviceBaseAddress;
    const QUrl fallback = servicePicture(base, kDefaultPicture);
    const std::optional<MWidget> &widget = m_shown->widget;
    // The profile picture is a name resolved against the service address, while the landing photo
    // below is used as a complete URL.
    const QString name = widget ? widget->config.picture.value_or(kDefaultPicture) : kDefaultPicture;
    m_picture->setPicture(m_context.pictures().picture(servicePicture(base, name), fallback));
    const std::optional<QString> landing = widget ? widget->config.landingphoto : std::nullopt;
    const QUrl logo = landing && !landing->isEmpty() ? QUrl(*landing) : fallback;
    m_logo->setPicture(m_context.pictures().picture(logo, fallback));
    for (TabModeCard *card : std::as_const(m_tabCards)) {
        const QString image = card->value() == kSinglePage ? QStringLiteral("/online-app-images/top.png")
                                                           : QStringLiteral("/online-app-images/bottom.png");
        card->setPicture(m_context.pictures().picture(QUrl(serviceAddress(base, image))));
    }
}

QString WidgetInfoScreen::problemText(WiInfoProblem problem) const {
    const AppLocalizations &texts = m_context.texts();
    switch (problem) {
    case WiInfoProblem::StoreFailed:
        return texts.wiInfoStoreFailed();
    case WiInfoProblem::CreateFailed:
        return texts.wiInfoCreateFailed();
    case WiInfoProblem::PictureFailed:
        return texts.wiInfoPictureFailed();
    case WiInfoProblem::LogoFailed:
        return texts.wiInfoLogoFailed();
    case WiInfoProblem::None:
        break;
    }
    // Reached for None, whose empty text goes with a hidden banner. Having no default case lets
    // the compiler warn about a problem that was added without a text.
    return {};
}

// ---- Working values ------------------------------------------------------------------------------------

void WidgetInfoScreen::choose(const QString &value) {
    // One handler serves both rows and tells them apart by value: the two language codes go to
    // lang and the rest to position. A third language would have to be named here too, or it would
    // be stored as a position.
    if (value == QLatin1String("fa") || value == QLatin1String("en"))
        m_form.lang = value;
    else
        m_form.position = value;
    redraw();
}

void WidgetInfoScreen::setThemeColor(const QColor &color) {
    m_form.color = color;
    redraw();
}

void WidgetInfoScreen::openColorDialog() {
    ColorPickDialog dialog(m_form.color, m_context.texts(), m_context.focus(), this);
    // The form follows the colour while the dialog is open. The result of exec() is not read, so
    // the last colour signalled stays in m_form however the dialog was closed.
    connect(&dialog, &ColorPickDialog::colorChanged, this, &WidgetInfoScreen::setThemeColor);
    dialog.exec();
    m_pickColor->setFocus();
}

MWidget WidgetInfoScreen::composed() const {
    if (m_shown && m_shown->widget) {
        // Starts from the widget in the last state, so what the form does not edit, such as the
        // picture, the articles and the landing photo, goes back unchanged.
        MWidget widget = *m_shown->widget;
        widget.name = m_name->text();
        widget.title = m_title->text();
        widget.content = m_description->text();
        WiConfig &config = widget.config;
        config.color = m_form.color;
        config.enaFile = m_form.files;
        config.enaVoice = m_form.voice;
        config.nightmode = m_form.nightmode;
        config.pattern = m_form.pattern;
        config.showOperatorsOnLanding = m_form.operatorsOnLanding;
        config.lang = m_form.lang;
        config.tabMode = m_form.tabMode;
        config.landingphotoEn = m_form.landingLogo;
        config.pos = m_form.position;
        config.posb = m_bottom->text();
        config.posr = m_side->text();
        return widget;
    }
    // A new widget has no config to start from, so it gets a fresh one with a first department in
    // the chosen language. Margins, position and landing settings are left out, as their controls
    // are hidden until the widget exists.
    WiConfig config =
        WiConfig::newConfig(m_form.color, m_form.nightmode, m_form.lang, {firstDepartment(m_form.lang)},
                            m_form.voice, m_form.files, m_form.tabMode);
    config.pattern = m_form.pattern;
    return MWidget{QString(), m_name->text(), m_title->text(), m_description->text(), config};
}

void WidgetInfoScreen::confirm() {
    // The button reports presses only when idle, but Enter and Ctrl+Enter come here directly, so a
    // second submit during a save is stopped at this point.
    if (!m_shown || m_ok->isBusy()) return;
    // A name of blanks is no name either: the list of widgets would show an empty row.
    if (m_name->text().trimmed().isEmpty()) {
        setBannerVisible(m_nameNeeded, true);
        m_name->setFocus();
        return;
    }
    // Taken before the event is added, so that it is in place when followSaving() sees the
    // answering state. A refused name returns earlier and leaves no snapshot behind.
    m_sentEdits = edits();
    m_bloc->add(WiInfoSubmitData{composed()});
}

// ---- Pictures and articles -----------------------------------------------------------------------------

std::optional<QByteArray> WidgetInfoScreen::chooseImage(const QString &title) {
    // The screen's own chooser wins over the one set for the whole desktop app, and the file
    // dialog is the last resort. Each reports a cancelled choice as nullopt.
    if (m_setup.chooseImage) return m_setup.chooseImage(this, title);
    if (m_context.desktop.chooseImage) return m_context.desktop.chooseImage(this, title);
    return desktopImageChooser(this, title, m_context.texts());
}

void WidgetInfoScreen::choosePicture() {
    // Checked before the dialog opens, so nobody picks a file that could not be sent: there must
    // be a widget, and no other picture on its way.
    if (!m_shown || !m_shown->widget || m_shown->pictureBusy) return;
    const std::optional<QByteArray> chosen = chooseImage(m_context.texts().wiInfoChoosePicture());
    if (!chosen) return;
    const std::optional<QByteArray> upload = widgetPictureUpload(*chosen);
    if (!upload) {
        // Written straight into the label, not into the bloc's state, so the next draw() replaces
        // it with the problem of that state.
        m_problem->setText(m_context.texts().wiInfoImageUnreadable());
        setBannerVisible(m_problem, true);
        return;
    }
    setBannerVisible(m_saved, false);
    m_bloc->add(WiInfoNewProfilePhoto{*upload});
}

void WidgetInfoScreen::chooseLogo() {
    if (!m_shown || !m_shown->widget || m_shown->landingBusy) return;
    const std::optional<QByteArray> chosen = chooseImage(m_context.texts().wiInfoChooseLogo());
    if (!chosen) return;
    // desktopImageChooser() returns empty bytes for a file it could not open, so this is a failed
    // read and not a cancelled choice, which returned above.
    if (chosen->isEmpty()) {
        m_problem->setText(m_context.texts().wiInfoImageUnreadable());
        setBannerVisible(m_problem, true);
        return;
    }
    setBannerVisible(m_saved, false);
    m_bloc->add(WiInfoNewLandingPhoto{*chosen});
}

void WidgetInfoScreen::addArticle() {
    if (!m_shown || !m_shown->widget) return;
    // A chooser given in the setup answers at once and takes the place of the help center screen;
    // nullopt from it adds nothing.
    if (m_setup.chooseArticle) {
        if (const std::optional<QString> code = m_setup.chooseArticle(this, m_shown->categories))
            attachArticle(*code);
        return;
    }
    auto *helpCenter = new HelpCenterSettingsScreen(m_context, {*m_shown->widget, m_setup.dark, true});
    // With this screen as the context object the connection ends when it is destroyed, so an
    // article chosen later cannot reach a deleted screen.
    connect(helpCenter, &HelpCenterSettingsScreen::articleChosen, this,
            [this](const HelpQustion &article) { attachArticle(article.code); });
    if (m_context.navigator) {
        m_context.navigator->open(helpCenter);
    } else {
        // With no navigator to take it, the help center is a parentless window of its own, and has
        // to delete itself when it asks to close.
        connect(helpCenter, &HelpCenterSettingsScreen::closeRequested, helpCenter, &QObject::deleteLater);
        helpCenter->show();
    }
}

void WidgetInfoScreen::attachArticle(const QString &code) {
    // Checked again because time has passed since the chooser opened, and the state may have
    // changed. The code is likewise added to the list in the current m_shown, not to one
    // remembered from then.
    if (!m_shown || !m_shown->widget || m_shown->articlesFailed) return;
    if (auto codes = HomeArticleListModel::withArticle(m_shown->widget->config.mAr, code))
        m_bloc->add(WiInfoArticlesChanged{std::move(*codes)});
}

void WidgetInfoScreen::removeArticle(const QModelIndex &index) {
    // The Delete key passes the list's current index, which is invalid when no row is current.
    if (!index.isValid() || !m_shown || !m_shown->widget) return;
    // Removal goes by the article's code and not by its row number, since the rows come from the
    // codes and the categories together and need not line up with mAr. The list is redrawn when
    // the bloc answers with a new state.
    m_bloc->add(WiInfoArticlesChanged{HomeArticleListModel::withoutArticle(
        m_shown->widget->config.mAr, index.data(HomeArticleListModel::CodeRole).toString())});
}

TabModeCard *WidgetInfoScreen::tabCard(const QString &value) const {
    for (TabModeCard *card : m_tabCards) {
        if (card->value() == value) return card;
    }
    // A value that no card carries gives null, so callers have to check; the tile lookup below
    // behaves the same way.
    return nullptr;
}

PatternTile *WidgetInfoScreen::patternTile(const QString &pattern) const {
    for (PatternTile *tile : m_patterns) {
        if (tile->pattern() == pattern) return tile;
    }
    return nullptr;
}

void WidgetInfoScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape takes the same path as the back button, including the question about unsaved
        // edits. Other keys go on to QWidget, which lets a parent handle them.
        leave();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
