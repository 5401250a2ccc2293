/*
 * Loads one operator, then changes the picture or the name and post through the operator
 * repository, reporting each step as a state. Events enter through handle, which awaits the
 * matching coroutine. The operator read by getOp is kept in m_op, and both kinds of change do
 * nothing until it is there. Only one change runs at a time, because the emitted state itself
 * tells whether one is under way.
 */
#include "ui/op_info/bloc/op_info_bloc.h"

#include "app/app_context.h"
#include "core/random_code.h"
#include "data/repository/operator_repository.h"

namespace nuvaro {

OpInfoBloc::OpInfoBloc(Repositories repositories, QString au, ConnectionNotice *notice)
    : Bloc(notice)
    , m_repositories(repositories)
    , m_au(std::move(au)) {}

std::shared_ptr<OpInfoBloc> OpInfoBloc::create(AppContext &context, QString au) {
    return std::make_shared<OpInfoBloc>(ScreenRepositories::of(context), std::move(au),
                                        &context.connectionNotice());
}

QCoro::Task<> OpInfoBloc::handle(OpInfoEvent event) {
    if (auto *photo = std::get_if<OpInfoNewProfilePhoto>(&event)) {
        auto work = replacePicture(std::move(photo->file), generateNumericCode(25));
        co_await std::move(work);
    } else if (std::holds_alternative<OpInfoDeleteClicked>(event)) {
        auto work = replacePicture(std::nullopt, QStringLiteral("none"));
        co_await std::move(work);
    } else if (auto *saving = std::get_if<OpInfoEditSaveClicked>(&event)) {
        auto work = save(std::move(saving->name), std::move(saving->post));
        co_await std::move(work);
    } else {
        auto work = getOp();
        co_await std::move(work);
    }
}

bool OpInfoBloc::busy() const {
    // No separate flag exists: emitEdit(true) is what locks out a second change, so it must come
    // before the first co_await that follows the check.
    const auto *edit = std::get_if<OpInfoEdit>(&state());
    return edit && edit->busy;
}

void OpInfoBloc::emitEdit(bool busy, OpInfoEdit::Problem problem) {
    if (m_op) emitState(OpInfoEdit{*m_op, busy, problem});
}

QCoro::Task<> OpInfoBloc::getOp() {
    auto reading = orOnFailure(m_repositories.operators.getOp(m_au));
    std::optional<Operator> op = co_await std::move(reading);
    if (!op) {
        emitState(OpInfoLoadFailed{});
        co_return;
    }
    m_op = std::move(op);
    emitEdit(false);
}

QCoro::Task<> OpInfoBloc::replacePicture(std::optional<QByteArray> file, QString newp) {
    if (!m_op || busy()) co_return;
    emitEdit(true);
    OperatorRepository &operators = m_repositories.operators;
    // The name of the picture held now is sent along with the new one, so m_op must not be updated
    // before this call.
    auto sending = orOnFailure(operators.setProfilePhoto(std::move(file), newp, m_op->picture, m_op->au));
    const bool stored = co_await std::move(sending);
    if (!stored) {
        emitEdit(false, OpInfoEdit::Problem::Picture);
        co_return;
    }
    auto reading = orOnFailure(operators.getOp(m_au));
    // If this second read fails, the operator held before stays and no problem is reported, since
    // the picture itself was stored.
    if (std::optional<Operator> fresh = co_await std::move(reading)) m_op = std::move(fresh);
    emitEdit(false);
}

QCoro::Task<> OpInfoBloc::save(QString name, QString post) {
    if (!m_op || busy()) co_return;
    emitEdit(true);
    auto storing = orOnFailure(m_repositories.operators.changeOp(m_au, std::move(name), std::move(post)));
    const std::optional<Operator> stored = co_await std::move(storing);
    if (!stored) {
        emitEdit(false, OpInfoEdit::Problem::Save);
        co_return;
    }
    // m_op keeps the old name and post here, as the screen is told to close.
    emitState(OpInfoClose{});
}

} // namespace nuvaro
