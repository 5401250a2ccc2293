#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "ui/add_operator/bloc/add_operator_event.h"
#include "ui/add_operator/bloc/add_operator_state.h"

#include <memory>

namespace nuvaro {

class AppContext;
class OperatorRepository;

// Gives a mail address access to a widget: an existing account is added as it is, a new one is made with
// the password the creator chooses.
class AddOperatorBloc : public Bloc<AddOperatorEvent, AddOperatorState> {
public:
    explicit AddOperatorBloc(OperatorRepository &operators, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<AddOperatorBloc> create(AppContext &context);

protected:
    QCoro::Task<> handle(AddOperatorEvent event) override;

private:
    QCoro::Task<> checkMail(MWidget widget, QString mail);
    QCoro::Task<> createNew(QString mail, QString password);
    void mailChanged(const QString &mail);
    bool busy() const;

    OperatorRepository &m_operators;
    std::optional<MWidget> m_widget;
    QString m_checkedMail; // the address the service said has no account yet
};

} // namespace nuvaro
