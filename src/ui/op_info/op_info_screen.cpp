/*
 * Lets the user change one operator's picture, name and job title. Clicks and keys become events
 * for the bloc, and each state it reports comes back through showState, which picks the loading,
 * retry or content page. The last editable state is kept in m_shown; without it, or while it is
 * busy, neither a picture nor the texts can be sent. The name and title fields are made only when
 * the first such state arrives, since they start with its values.
 */
#include "ui/op_info/op_info_screen.h"

#include "app/app_context.h"
#include "app/config.h"
#include "core/l10n/app_localizations.h"
#include "core/widget_picture.h"
#include "ui/op_info/bloc/op_info_bloc.h"
#include "ui/utils/activity_indicator.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/busy_button.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/confirm_shortcut.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/file_chooser.h"
#include "ui/utils/light_input.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kContentWidth = 500;
constexpr int kPicture = 90;

} // namespace

OpInfoScreen::OpInfoScreen(UiContext &context, Setup setup, QWidget *parent, bool load)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(OpInfoBloc::create(context.app(), m_setup.au)) {
    const AppLocalizations &texts = context.texts();
    // A chooser handed in by the caller is kept. In the default one, a cancelled dialog and a file
    // that cannot be opened both give none, which choosePicture takes as nothing to do.
    if (!m_setup.choosePicture) {
        m_setup.choosePicture = [&texts](QWidget *from) -> std::optional<QByteArray> {
            const QString path =
                FileChooser::openFileName(from, texts.opiChoosePicture(), texts, texts.opiImageFilter());
            QFile file(path);
            if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
            return file.readAll();
        };
    }
    const SettingsFrame frame =
        buildSettingsFrame(this, texts.opiTitle(), QString(), texts.opiLoadFailed(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &OpInfoScreen::closeRequested);
    m_pages = frame.pages;
    m_loading = frame.loading;
    m_failed = frame.failed;
    // The loading page is put up here at once, so the retry panel is gone before the bloc answers.
    connect(m_failed, &RetryPanel::retryRequested, this, [this] {
        m_pages->setCurrentWidget(m_loading);
        m_bloc->add(OpInfoGetOp{});
    });
    // The content is built before the bloc is connected and asked to load, because drawing a state
    // uses the widgets made here.
    m_content = buildContent();
    m_pages->addWidget(m_content);
    connect(&context.pictures(), &PictureCache::ready, this, &OpInfoScreen::refreshPicture);
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { showState(m_bloc->state()); });
    if (load) m_bloc->add(OpInfoGetOp{});
}

OpInfoScreen::~OpInfoScreen() {
    // The bloc is shared, so letting go of the pointer need not end it; it is closed explicitly.
    m_bloc->close();
}

QWidget *OpInfoScreen::buildPicture(QWidget *page) {
    auto *holder = new QWidget(page);
    // The holder has no layout: the label and the veil both sit at its top left corner with the
    // same size. The veil is created later, which stacks it above the picture.
    holder->setFixedSize(kPicture, kPicture);
    m_picture = new QLabel(holder);
    m_picture->setObjectName(QStringLiteral("opiPicture"));
    m_picture->setFixedSize(kPicture, kPicture);
    // While a picture is stored, a turning arc over a veil stands on it.
    m_pictureBusy = new QWidget(holder);
    m_pictureBusy->setFixedSize(kPicture, kPicture);
    // The radius is half of kPicture (90 / 2 = 45), which makes the veil a circle; change the two
    // together.
    m_pictureBusy->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 90); border-radius: 45px;"));
    auto *veil = new QVBoxLayout(m_pictureBusy);
    veil->addWidget(new ActivityIndicator(32, m_pictureBusy), 0, Qt::AlignCenter);
    m_pictureBusy->hide();
    return holder;
}

QWidget *OpInfoScreen::buildContent() {
    const AppLocalizations &texts = m_context.texts();
    const Theme theme = Theme::forMode(m_setup.dark);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 20, 0, 20);
    column->setSpacing(14);
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addStretch();
    m_remove = iconToolButton(QStringLiteral("delete"), theme.danger(), texts.opiRemovePicture(), 22, page);
    m_remove->setObjectName(QStringLiteral("opiRemovePicture"));
    m_remove->setFixedSize(35, 35);
    connect(m_remove, &QToolButton::clicked, this, [this] { m_bloc->add(OpInfoDeleteClicked{}); });
    pictureRow->addWidget(m_remove, 0, Qt::AlignBottom);
    pictureRow->addWidget(buildPicture(page));
    m_camera =
        iconToolButton(QStringLiteral("photo_camera"), theme.primary(), texts.opiChangePicture(), 22, page);
    m_camera->setObjectName(QStringLiteral("opiChangePicture"));
    m_camera->setFixedSize(35, 35);
    connect(m_camera, &QToolButton::clicked, this, &OpInfoScreen::choosePicture);
    pictureRow->addWidget(m_camera, 0, Qt::AlignBottom);
    pictureRow->addStretch();
    column->addLayout(pictureRow);
    // This layout stays empty until fillFields adds the inputs, and holds their place between the
    // picture and the problem line.
    m_fields = new QVBoxLayout;
    m_fields->setSpacing(12);
    column->addLayout(m_fields);
    m_problem = dangerLine(QString(), m_setup.dark, page);
    m_problem->setObjectName(QStringLiteral("opiProblem"));
    column->addWidget(m_problem);
    m_ok = new BusyButton(texts.opiOk(), page);
    m_ok->setObjectName(QStringLiteral("opiOk"));
    m_ok->setFixedSize(180, 46);
    connect(m_ok, &BusyButton::pressedWhenIdle, this, &OpInfoScreen::save);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // The shortcut bypasses the button's own idle check, so save() has to refuse a busy state
    // itself.
    onCtrlEnter(page, [this] { save(); });
    // What is returned is the scrolling wrapper, not the page inside it; draw compares the current
    // page with this wrapper.
    return scrollingColumn(page, kContentWidth);
}

bool OpInfoScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

void OpInfoScreen::showState(const OpInfoState &state) {
    if (const auto *edit = std::get_if<OpInfoEdit>(&state)) {
        draw(*edit);
    } else if (std::holds_alternative<OpInfoClose>(state)) {
        // The screen does not close itself; it only asks its owner to.
        Q_EMIT closeRequested();
    } else if (std::holds_alternative<OpInfoLoadFailed>(state)) {
        // With no operator held, save and choosePicture do nothing until a later load succeeds.
        m_shown.reset();
        m_pages->setCurrentWidget(m_failed);
        m_failed->retryButton()->setFocus();
    } else {
        m_pages->setCurrentWidget(m_loading);
    }
}

void OpInfoScreen::draw(const OpInfoEdit &edit) {
    // Stored first, because refreshPicture takes the picture's name from m_shown.
    m_shown = edit;
    fillFields(edit.op);
    refreshPicture();
    m_pictureBusy->setVisible(edit.busy);
    m_ok->setBusy(edit.busy);
    m_camera->setEnabled(!edit.busy);
    m_remove->setEnabled(!edit.busy);
    const AppLocalizations &texts = m_context.texts();
    // A problem is shown even if the state is busy. An idle state without a problem leaves the
    // line as it is, so a message set by choosePicture stays through such a redraw; the next busy
    // state hides it.
    if (edit.problem == OpInfoEdit::Problem::Picture)
        sayProblem(texts.opiPictureFailed());
    else if (edit.problem == OpInfoEdit::Problem::Save)
        sayProblem(texts.opiSaveFailed());
    else if (edit.busy)
        setBannerVisible(m_problem, false);
    // Focus moves only when the content page comes up, so a redraw during typing does not pull the
    // cursor to the name. The field exists by now, as fillFields ran above.
    if (m_pages->currentWidget() != m_content) {
        m_pages->setCurrentWidget(m_content);
        m_name->controller()->setFocus();
    }
}

// The fields start with what is stored; one left empty shows the stored value again.
void OpInfoScreen::fillFields(const Operator &op) {
    const QString name = op.name.value_or(QString());
    const QString post = op.post.value_or(QString());
    // Later states only refill empty fields, so typed text survives a redraw: with "Ann" stored
    // and "Anna" typed, the busy state sent during a save leaves "Anna" in place.
    if (!m_name) {
        const AppLocalizations &texts = m_context.texts();
        m_name = new LightInput(name, QString(), texts.opiName(), m_setup.dark, &m_context.focus());
        m_name->setObjectName(QStringLiteral("opiName"));
        m_post = new LightInput(post, QString(), texts.opiPost(), m_setup.dark, &m_context.focus());
        m_post->setObjectName(QStringLiteral("opiPost"));
        m_fields->addWidget(m_name);
        m_fields->addWidget(m_post);
        return;
    }
    if (m_name->text().isEmpty()) m_name->controller()->setText(name);
    if (m_post->text().isEmpty()) m_post->controller()->setText(post);
}

void OpInfoScreen::refreshPicture() {
    const QUrl base = m_context.app().config().serviceBaseAddress;
    // The cache can report a picture before an operator has been shown; the name "none" is used
    // then.
    const QString name = m_shown ? m_shown->op.picture : QStringLiteral("none");
    const QPixmap picture = m_context.pictures().picture(servicePicture(base, name),
                                                         servicePicture(base, QStringLiteral("none")));
    m_picture->setPixmap(roundOver(picture, Theme::forMode(m_setup.dark).border(), kPicture));
}

void OpInfoScreen::sayProblem(const QString &text) {
    m_problem->setText(text);
    setBannerVisible(m_problem, true);
}

void OpInfoScreen::choosePicture() {
    if (!m_shown || m_shown->busy) return;
    const std::optional<QByteArray> chosen = m_setup.choosePicture(this);
    if (!chosen) return;
    // Data that cannot be made into an upload is reported here and never reaches the bloc, so the
    // screen does not turn busy.
    const std::optional<QByteArray> upload = profilePictureUpload(*chosen);
    if (!upload) {
        sayProblem(m_context.texts().opiPictureUnreadable());
        return;
    }
    m_bloc->add(OpInfoNewProfilePhoto{*upload});
}

void OpInfoScreen::save() {
    if (!m_shown || m_shown->busy || !m_name) return;
    // An empty field sends the stored value: with "Ann" stored and the field cleared, "Ann" goes
    // out. Only if nothing is stored is an empty text sent.
    const QString name = m_name->text().isEmpty() ? m_shown->op.name.value_or(QString()) : m_name->text();
    const QString post = m_post->text().isEmpty() ? m_shown->op.post.value_or(QString()) : m_post->text();
    m_bloc->add(OpInfoEditSaveClicked{name, post});
}

void OpInfoScreen::keyPressEvent(QKeyEvent *event) {
    // Escape leaves at once, without saving or asking about typed text.
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
