/*
 * Runs the two-step exchange behind the add-operator form. checkMail asks whether an address has
 * an account: if so it is added at once, if not the state becomes AddOperatorCreate and createNew
 * may follow. createNew depends on the widget and address that checkMail stored, and mailChanged
 * drops back to the mail step when the address no longer matches. The current state doubles as the
 * lock against overlapping requests.
 */
#include "ui/add_operator/bloc/add_operator_bloc.h"

#include "app/app_context.h"
#include "data/repository/operator_repository.h"
#include "core/password_rule.h"

namespace nuvaro {

AddOperatorBloc::AddOperatorBloc(OperatorRepository &operators, ConnectionNotice *notice)
    : Bloc(notice)
    , m_operators(operators) {}

std::shared_ptr<AddOperatorBloc> AddOperatorBloc::create(AppContext &context) {
    return std::make_shared<AddOperatorBloc>(context.operatorRepository(), &context.connectionNotice());
}

QCoro::Task<> AddOperatorBloc::handle(AddOperatorEvent event) {
    if (auto *check = std::get_if<AddOperatorCheckMail>(&event))
        co_await checkMail(std::move(check->widget), std::move(check->mail));
    else if (auto *create = std::get_if<AddOperatorCreateNew>(&event))
        co_await createNew(std::move(create->mail), std::move(create->password));
    else if (const auto *changed = std::get_if<AddOperatorMailChanged>(&event))
        mailChanged(changed->mail);
}

bool AddOperatorBloc::busy() const {
    if (const auto *asking = std::get_if<AddOperatorInitial>(&state())) return asking->busy;
    if (const auto *creating = std::get_if<AddOperatorCreate>(&state())) return creating->busy;
    return true; // done: nothing more is sent
}

// An existing account joins with no password: its own stays as it is.
QCoro::Task<> AddOperatorBloc::checkMail(MWidget widget, QString mail) {
    if (busy()) co_return;
    m_widget = std::move(widget);
    // Emitted before the first wait, so a further check or creation arriving meanwhile is turned
    // away by busy().
    emitState(AddOperatorInitial{true});
    auto check = m_operators.checkDi(m_widget->au, mail);
    // Two answers in one: an empty optional means the request failed, while the bool inside says
    // whether the account exists.
    const std::optional<bool> exists = co_await orOnFailure(std::move(check));
    if (!exists) {
        emitState(AddOperatorInitial{false, AddOperatorProblem::CheckFailed});
        co_return;
    }
    if (!*exists) {
        m_checkedMail = mail;
        emitState(AddOperatorCreate{});
        co_return;
    }
    auto add = m_operators.createOp(m_widget->au, mail, QString());
    if (co_await orOnFailure(std::move(add)))
        emitState(AddOperatorOk{});
    else
        emitState(AddOperatorInitial{false, AddOperatorProblem::CreateFailed});
}

QCoro::Task<> AddOperatorBloc::createNew(QString mail, QString password) {
    // An empty m_widget means no check has run yet; it is dereferenced below.
    if (!m_widget || busy()) co_return;
    if (!std::holds_alternative<AddOperatorCreate>(state()) || mail != m_checkedMail) {
        // An account is only made for the address that was checked.
        emitState(AddOperatorInitial{});
        co_return;
    }
    if (!isStrongPassword(password)) {
        // Staying in AddOperatorCreate keeps the checked address valid, so another password can be
        // tried without a new check.
        emitState(AddOperatorCreate{false, AddOperatorProblem::WeakPassword});
        co_return;
    }
    emitState(AddOperatorCreate{true});
    auto create = m_operators.createOp(m_widget->au, mail, password);
    if (co_await orOnFailure(std::move(create)))
        emitState(AddOperatorOk{});
    else
        emitState(AddOperatorCreate{false, AddOperatorProblem::CreateFailed});
}

void AddOperatorBloc::mailChanged(const QString &mail) {
    const auto *creating = std::get_if<AddOperatorCreate>(&state());
    // Typing the checked address again changes nothing, and neither does an edit during a
    // creation.
    if (!creating || creating->busy || mail == m_checkedMail) return;
    emitState(AddOperatorInitial{});
}

} // namespace nuvaro
