#pragma once

#include "core/bloc.h"
#include "ui/op_info/bloc/op_info_event.h"
#include "ui/op_info/bloc/op_info_state.h"
#include "ui/screen_repositories.h"

#include <memory>
#include <optional>

namespace nuvaro {

class AppContext;

// One operator's picture, name and job title. A picture is replaced or removed at once; name and title
// are stored with OK, which closes the screen once the service has them.
class OpInfoBloc : public Bloc<OpInfoEvent, OpInfoState> {
public:
    using Repositories = ScreenRepositories;

    OpInfoBloc(Repositories repositories, QString au, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<OpInfoBloc> create(AppContext &context, QString au);

protected:
    QCoro::Task<> handle(OpInfoEvent event) override;

private:
    QCoro::Task<> getOp();
    QCoro::Task<> replacePicture(std::optional<QByteArray> file, QString newp);
    QCoro::Task<> save(QString name, QString post);
    bool busy() const;
    void emitEdit(bool busy, OpInfoEdit::Problem problem = OpInfoEdit::Problem::None);

    Repositories m_repositories;
    QString m_au;
    std::optional<Operator> m_op;
};

} // namespace nuvaro
