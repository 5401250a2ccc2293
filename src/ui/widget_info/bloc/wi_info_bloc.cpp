/*
 * Carries out the requests of a widget's detail form against the service and answers with full
 * snapshots of its own fields. Loading comes first: it fetches the browser id that later calls
 * pass on, and m_widget stays empty until a widget has been read. Picture and logo changes upload
 * first and then store the widget's configuration, while changed article codes are only kept until
 * a store takes them. Flags set before the first wait turn away a second request of the same kind.
 */
#include "ui/widget_info/bloc/wi_info_bloc.h"

#include "app/app_context.h"
#include "core/random_code.h"
#include "data/repository/operator_repository.h"
#include "data/repository/widget_repository.h"

namespace nuvaro {
namespace {

constexpr int kPictureNameLength = 25;
const QString kDefaultPicture = QStringLiteral("defwi");
// The "au" under which the service keeps widget pictures beside the operators' own.
const QString kWidgetPictureOwner = QStringLiteral("itswidget");

} // namespace

WiInfoBloc::WiInfoBloc(Repositories repositories, QString au, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_au(std::move(au)) {}

std::shared_ptr<WiInfoBloc> WiInfoBloc::create(AppContext &context, QString au) {
    return std::make_shared<WiInfoBloc>(ScreenRepositories::of(context), std::move(au),
                                        &context.connectionNotice());
}

// The event is taken by value, so its contents live in the coroutine frame across the waits and
// can be moved out. A variant holds one alternative, so at most one branch runs.
QCoro::Task<> WiInfoBloc::handle(WiInfoEvent event) {
    if (std::holds_alternative<WiInfoLoad>(event)) co_await load();
    if (auto *submitted = std::get_if<WiInfoSubmitData>(&event))
        co_await submit(std::move(submitted->widget));
    if (auto *picture = std::get_if<WiInfoNewProfilePhoto>(&event))
        co_await newPicture(std::move(picture->file));
    if (std::holds_alternative<WiInfoDeleteProfilePhoto>(event)) co_await deletePicture();
    if (auto *landing = std::get_if<WiInfoNewLandingPhoto>(&event))
        co_await newLanding(std::move(landing->file));
    if (auto *articles = std::get_if<WiInfoArticlesChanged>(&event))
        articlesChanged(std::move(articles->codes));
    if (std::holds_alternative<WiInfoReadArticles>(event)) co_await rereadArticles();
}

QCoro::Task<> WiInfoBloc::load() {
    // Leaving WiInfoShow makes showing() false, so submits and article changes are ignored until
    // the load has finished.
    emitState(WiInfoInitial{});
    m_browser = m_repositories.operators.broswerId();
    // A new widget has nothing to read: the form is shown with no widget and no categories. The
    // browser id is fetched before this, since creating the widget needs it too.
    if (isNew()) {
        show();
        co_return;
    }
    auto fetch = m_repositories.widgets.getWidget(m_browser, m_au);
    std::optional<MWidget> widget = co_await orOnFailure(std::move(fetch));
    if (!widget) {
        emitState(WiInfoLoadFailed{});
        co_return;
    }
    m_widget = std::move(widget);
    auto reading = readArticles();
    co_await std::move(reading);
    show();
}

// The widget's chosen articles live in the widget, not in what this read gives, so a failed read only
// changes what the screen can show and offer.
QCoro::Task<> WiInfoBloc::readArticles() {
    auto fetch = m_repositories.widgets.getHelpCenter(m_au);
    const ListRead<HelpCat> read = co_await std::move(fetch);
    // A successful read clears the flag, after which rereadArticles does nothing. A failed one
    // leaves the earlier m_categories in place.
    m_articlesFailed = read.failed();
    if (read.failed())
        reportFailure(read.error());
    else
        m_categories = read.items();
}

QCoro::Task<> WiInfoBloc::rereadArticles() {
    // Runs only to repair a failed read, and one at a time.
    if (!m_widget || !showing() || !m_articlesFailed || m_readingArticles) co_return;
    m_readingArticles = true;
    auto reading = readArticles();
    co_await std::move(reading);
    m_readingArticles = false;
    // show() without an argument would clear the form's error message. The problem is looked up
    // after the wait, so one reported in the meantime is kept too.
    show(shownProblem());
}

QCoro::Task<> WiInfoBloc::submit(MWidget widget) {
    // An empty name, a submit already running or a form not on show ends the request without a new
    // state.
    if (widget.name.isEmpty() || m_saving || !showing()) co_return;
    m_saving = true;
    m_saved = false;
    // Tells the screen that saving has begun and, through the default argument, removes the
    // problem left by an earlier attempt.
    show();
    const QString operatorAu = m_repositories.operators.au().value_or(QString());
    if (isNew()) {
        auto make = m_repositories.widgets.newWidget(m_browser, widget, operatorAu);
        std::optional<MWidget> created = co_await orOnFailure(std::move(make));
        m_saving = false;
        // After WiInfoClosePage showing() is false, so another submit cannot create the widget a
        // second time. On failure the form stays and may be submitted again.
        if (created)
            emitState(WiInfoClosePage{std::move(created)});
        else
            show(WiInfoProblem::CreateFailed);
        co_return;
    }
    auto store = m_repositories.widgets.updateWidget(m_browser, widget, operatorAu);
    const bool stored = co_await orOnFailure(std::move(store));
    m_saving = false;
    if (stored) {
        // The submitted widget is adopted only once it is stored. After a refusal m_widget and the
        // unsaved mark stay as they were.
        m_widget = std::move(widget);
        m_articlesUnsaved = false;
    }
    m_saved = stored;
    show(stored ? WiInfoProblem::None : WiInfoProblem::StoreFailed);
}

QCoro::Task<> WiInfoBloc::newPicture(QByteArray file) {
    // A widget still being created has no m_widget, so it cannot get a picture yet. deletePicture
    // uses the same busy flag, so the two exclude each other.
    if (!m_widget || m_pictureBusy) co_return;
    m_pictureBusy = true;
    show();
    const QString name = generateNumericCode(kPictureNameLength);
    std::optional<QByteArray> payload = std::move(file);
    bool done = co_await replacePicture(std::move(payload), name);
    if (done) {
        // Copied after the upload, so article codes changed during that wait are stored along with
        // the picture name. If the upload fails, the configuration is not touched.
        MWidget widget = *m_widget;
        widget.config.picture = name;
        done = co_await storeAndReread(std::move(widget));
    }
    m_pictureBusy = false;
    show(done ? WiInfoProblem::None : WiInfoProblem::PictureFailed);
}

// The service's answer to dropping the old picture does not matter: the widget shows the default either way.
QCoro::Task<> WiInfoBloc::deletePicture() {
    if (!m_widget || m_pictureBusy) co_return;
    m_pictureBusy = true;
    show();
    // An empty optional, as opposed to empty bytes, stands for having no file to upload.
    std::optional<QByteArray> noFile;
    co_await replacePicture(std::move(noFile), kDefaultPicture);
    MWidget widget = *m_widget;
    widget.config.picture = kDefaultPicture;
    const bool done = co_await storeAndReread(std::move(widget));
    m_pictureBusy = false;
    show(done ? WiInfoProblem::None : WiInfoProblem::PictureFailed);
}

QCoro::Task<> WiInfoBloc::newLanding(QByteArray file) {
    if (!m_widget || m_landingBusy) co_return;
    // The logo has its own flag, so a picture change in progress does not hold it up.
    m_landingBusy = true;
    show();
    auto upload = m_repositories.operators.uploadLandingPhoto(std::move(file), m_widget->au);
    const std::optional<QString> address = co_await orOnFailure(std::move(upload));
    bool done = false;
    // Without an address nothing is stored, and the snapshot reports LogoFailed. With one, the
    // logo is switched on and its address set in the same store.
    if (address) {
        MWidget widget = *m_widget;
        widget.config.landingphotoEn = true;
        widget.config.landingphoto = *address;
        done = co_await storeAndReread(std::move(widget));
    }
    m_landingBusy = false;
    show(done ? WiInfoProblem::None : WiInfoProblem::LogoFailed);
}

void WiInfoBloc::articlesChanged(QStringList codes) {
    if (!m_widget || !showing()) return;
    // Changes the held widget without a request. The next picture or logo change copies m_widget
    // and so sends these codes as well.
    m_widget->config.mAr = std::move(codes);
    m_articlesUnsaved = true;
    show();
}

QCoro::Task<bool> WiInfoBloc::replacePicture(std::optional<QByteArray> file, QString name) {
    // The caller must have checked m_widget. A widget with no picture set reports "defwi" as its
    // current one, so its first upload passes a fresh name together with "defwi".
    const QString current = m_widget->config.picture.value_or(kDefaultPicture);
    auto upload = m_repositories.operators.setProfilePhoto(std::move(file), std::move(name), current,
                                                           kWidgetPictureOwner);
    co_return co_await orOnFailure(std::move(upload));
}

// The widget is read back after storing so that the screen shows what the service made of it.
QCoro::Task<bool> WiInfoBloc::storeAndReread(MWidget widget) {
    // Kept apart because `widget` is moved away before the second request needs it.
    const QString au = widget.au;
    auto store = m_repositories.widgets.updateWidget(m_browser, widget, au);
    if (!co_await orOnFailure(std::move(store))) co_return false;
    // Adopted before reading back: if that read fails, m_widget still holds what was stored, and
    // the result is still true. False means only that the store was refused.
    m_widget = std::move(widget);
    m_articlesUnsaved = false;
    auto fetch = m_repositories.widgets.getWidget(m_browser, au);
    if (std::optional<MWidget> reread = co_await orOnFailure(std::move(fetch))) m_widget = std::move(reread);
    co_return true;
}

// False while loading, after a failed load and once the page is closing.
bool WiInfoBloc::showing() const {
    return std::holds_alternative<WiInfoShow>(state());
}

WiInfoProblem WiInfoBloc::shownProblem() const {
    const auto *shown = std::get_if<WiInfoShow>(&state());
    return shown ? shown->problem : WiInfoProblem::None;
}

// Sends the whole set of fields each time, so a caller must update its flags first. Calling it
// without a problem clears the one on show.
void WiInfoBloc::show(WiInfoProblem problem) {
    WiInfoShow shown;
    shown.widget = m_widget;
    shown.pictureBusy = m_pictureBusy;
    shown.landingBusy = m_landingBusy;
    shown.categories = m_categories;
    shown.articlesFailed = m_articlesFailed;
    shown.saving = m_saving;
    shown.saved = m_saved;
    shown.articlesUnsaved = m_articlesUnsaved;
    shown.problem = problem;
    emitState(std::move(shown));
}

} // namespace nuvaro
