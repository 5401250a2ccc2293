#pragma once

#include "core/bloc_base.h"

#include <QCoroTask>

#include <memory>
#include <stdexcept>

namespace nuvaro {

// A state holder: screens add events and draw the states it emits. Each event runs in its own coroutine at
// once; handlers of one holder interleave at their awaits. A running handler keeps its holder alive, and a
// closed holder emits nothing more.
template <class Event, class State>
class Bloc : public BlocBase, public std::enable_shared_from_this<Bloc<Event, State>> {
public:
    explicit Bloc(ConnectionNotice *notice = nullptr, State initial = State{})
        : BlocBase(notice)
        , m_state(std::move(initial)) {}

    void add(Event event) { [[maybe_unused]] auto detached = run(std::move(event)); }
    const State &state() const { return m_state; }

    void close() {
        if (isClosed()) return;
        markClosed();
        onClose();
    }

protected:
    void emitState(State state) {
        if (isClosed()) return;
        m_state = std::move(state);
        Q_EMIT stateChanged();
    }

    // Parameters by value: they live in the coroutine frame.
    virtual QCoro::Task<> handle(Event event) = 0;
    virtual void onClose() {}

    // Work that starts outside an event (a socket callback, a timer) gets the same keep-alive and failure
    // reporting as a handler.
    void spawn(QCoro::Task<> work) { [[maybe_unused]] auto detached = guard(std::move(work)); }

    // Awaits a request whose transport failure is reported and then read as no answer (an empty value), so
    // that the handler goes on to show the failure instead of stopping in a busy state.
    template <class T>
    QCoro::Task<T> orOnFailure(QCoro::Task<T> work) {
        try {
            co_return co_await std::move(work);
        } catch (const std::exception &error) {
            reportFailure(error);
        }
        co_return T{};
    }

    // Awaits a read that tells its own failure (`failed()`, `error()`): a failed one is reported and
    // `failedState` shown in its place, so that the screen offers to read again rather than an empty view.
    template <class Read>
    QCoro::Task<Read> readOrShowFailure(QCoro::Task<Read> reading, State failedState) {
        Read read = co_await std::move(reading);
        if (read.failed()) {
            reportFailure(read.error());
            emitState(std::move(failedState));
        }
        co_return read;
    }

private:
    QCoro::Task<> run(Event event) {
        auto self = this->shared_from_this();
        co_await guard(handle(std::move(event)));
    }

    QCoro::Task<> guard(QCoro::Task<> work) {
        auto self = this->shared_from_this();
        handlerStarted();
        try {
            co_await std::move(work);
        } catch (const std::exception &error) {
            reportFailure(error);
        } catch (...) {
            reportFailure(std::runtime_error("unknown failure"));
        }
        handlerFinished();
    }

    State m_state;
};

} // namespace nuvaro
