#pragma once

#include "core/bloc.h"
#include "ui/screen_repositories.h"
#include "ui/widget_info/bloc/wi_info_event.h"
#include "ui/widget_info/bloc/wi_info_state.h"

#include <memory>

namespace nuvaro {

class AppContext;

// Reads, creates and stores one widget's details, and uploads its picture and landing logo. The form's
// working values stay with the screen; this holds the widget as the service has it.
class WiInfoBloc : public Bloc<WiInfoEvent, WiInfoState> {
public:
    using Repositories = ScreenRepositories;

    // `au`: the widget's, or "new" to make one.
    WiInfoBloc(Repositories repositories, QString au, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<WiInfoBloc> create(AppContext &context, QString au);

    bool isNew() const { return m_au == QLatin1String("new"); }

protected:
    QCoro::Task<> handle(WiInfoEvent event) override;

private:
    QCoro::Task<> load();
    QCoro::Task<> submit(MWidget widget);
    QCoro::Task<> newPicture(QByteArray file);
    QCoro::Task<> deletePicture();
    QCoro::Task<> newLanding(QByteArray file);
    void articlesChanged(QStringList codes);
    QCoro::Task<> rereadArticles();
    QCoro::Task<> readArticles();

    QCoro::Task<bool> replacePicture(std::optional<QByteArray> file, QString name);
    QCoro::Task<bool> storeAndReread(MWidget widget);
    bool showing() const;
    WiInfoProblem shownProblem() const;
    void show(WiInfoProblem problem = WiInfoProblem::None);

    Repositories m_repositories;
    QString m_au;
    QString m_browser;
    std::optional<MWidget> m_widget;
    QList<HelpCat> m_categories;
    bool m_articlesFailed = false;
    bool m_readingArticles = false;
    bool m_pictureBusy = false;
    bool m_landingBusy = false;
    bool m_saving = false;
    bool m_saved = false;
    bool m_articlesUnsaved = false; // the chosen articles reach the service with the next store
};

} // namespace nuvaro
