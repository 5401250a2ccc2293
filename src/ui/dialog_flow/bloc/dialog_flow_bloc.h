#pragma once

#include "core/bloc.h"
#include "ui/dialog_flow/bloc/dialog_flow_event.h"
#include "ui/dialog_flow/bloc/dialog_flow_state.h"
#include "ui/screen_repositories.h"

#include <functional>
#include <memory>

namespace nuvaro {

class AppContext;

// A widget's bot answers, stored whole after every change. A change the service does not take is undone,
// so the list always shows what the service holds; the bot's data counts as changed only when it took it.
// Nothing changes before the answers have been read.
class DialogFlowBloc : public Bloc<DialogFlowEvent, DialogFlowState> {
public:
    using Repositories = ScreenRepositories;

    // `now`: milliseconds since the epoch, for the mark of the bot data's last change.
    DialogFlowBloc(Repositories repositories, std::function<qint64()> now,
                   ConnectionNotice *notice = nullptr);
    static std::shared_ptr<DialogFlowBloc> create(AppContext &context);

    // The children of the open node: the rows of the list view.
    static QList<MDialog> children(const QList<MDialog> &flow, const QList<MDialog> &path);

protected:
    QCoro::Task<> handle(DialogFlowEvent event) override;

private:
    QCoro::Task<> load(QString widgetAu);
    QCoro::Task<> save(MDialog node);
    QCoro::Task<> remove(QString code);
    QCoro::Task<bool> store(QList<MDialog> flow);
    void backTo(const QString &code);
    void show(bool edit = false, const MDialog &editing = {});

    Repositories m_repositories;
    std::function<qint64()> m_now;
    QString m_widgetAu;
    std::optional<MWidget> m_widget;
    QList<MDialog> m_flow;
    QList<MDialog> m_path{MDialog::root()};
    bool m_loaded = false;
    bool m_saving = false;
    bool m_storeFailed = false;
};

} // namespace nuvaro
