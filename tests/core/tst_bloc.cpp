/*
 * Checks how a Bloc treats its coroutine handlers: they run side by side, keep their holder alive,
 * emit nothing once it is closed, and pass an escaped exception on to the ConnectionNotice. A
 * small CounterBloc takes the events; each test adds some and then lets the event loop turn until
 * the handlers have resumed, judging by the state, the stateChanged count and the finished
 * counter.
 */
#include "core/bloc.h"
#include "core/connection_notice.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <QCoroSignal>
#include <QCoroTimer>

#include <stdexcept>
#include <variant>

using namespace nuvaro;

namespace {

struct Wait {
    int ms;
    int value;
};
struct Fail {};
struct Set {
    int value;
};
using Event = std::variant<Wait, Fail, Set>;
struct State {
    int value = 0;
};

// A small holder: waits, fails or sets a value, to show how the base treats its handlers.
class CounterBloc : public Bloc<Event, State> {
public:
    using Bloc::Bloc;
    // Counts handlers that reached their end. A Fail handler throws before the increment and so is
    // not counted.
    int finished = 0;

protected:
    // The event is taken by value, so the coroutine keeps its own copy and the pointer into it
    // stays valid across co_await.
    QCoro::Task<> handle(Event event) override {
        if (const auto *wait = std::get_if<Wait>(&event)) {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(wait->ms);
            co_await timer;
            emitState({wait->value});
        } else if (std::holds_alternative<Fail>(event)) {
            // Waiting first makes the exception escape from the event loop, after add() has
            // returned to the test.
            QTimer timer;
            timer.start(1);
            co_await timer;
            throw std::runtime_error("service unreachable");
        } else {
            emitState({std::get<Set>(event).value});
        }
        ++finished;
    }
};

} // namespace

class TestBloc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handlersRunConcurrently();
    void runningHandlerKeepsItsHolderAlive();
    void closedHolderEmitsNothing();
    void escapedFailureReachesTheNotice();
};

void TestBloc::handlersRunConcurrently() {
    auto bloc = std::make_shared<CounterBloc>();
    QSignalSpy changes(bloc.get(), &BlocBase::stateChanged);
    // The states come out as 3, 2, 1. Handlers run one after another would end on 3 instead.
    bloc->add(Wait{60, 1});
    bloc->add(Wait{5, 2});
    bloc->add(Set{3}); // no await: done at once
    QCOMPARE(bloc->state().value, 3);
    QTRY_COMPARE(bloc->finished, 3);
    QCOMPARE(bloc->state().value, 1); // the slow handler finished last
    QCOMPARE(changes.count(), 3);
}

void TestBloc::runningHandlerKeepsItsHolderAlive() {
    auto bloc = std::make_shared<CounterBloc>();
    QPointer<BlocBase> watch(bloc.get());
    bloc->add(Wait{10, 7});
    // Drops the test's only reference while the 10 ms wait is still running.
    bloc.reset();
    QVERIFY(watch); // still alive: its handler holds it
    QTRY_VERIFY(!watch);
}

void TestBloc::closedHolderEmitsNothing() {
    auto bloc = std::make_shared<CounterBloc>();
    QSignalSpy changes(bloc.get(), &BlocBase::stateChanged);
    bloc->add(Wait{10, 5});
    bloc->close();
    // The handler runs to its end even after close(), so its emitState() call has been made before
    // the signals are counted.
    QTRY_COMPARE(bloc->finished, 1);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(bloc->state().value, 0);
}

void TestBloc::escapedFailureReachesTheNotice() {
    ConnectionNotice notice;
    QSignalSpy problems(&notice, &ConnectionNotice::problem);
    auto bloc = std::make_shared<CounterBloc>(&notice, State{4});
    QSignalSpy changes(bloc.get(), &BlocBase::stateChanged);
    bloc->add(Fail{});
    QVERIFY(problems.wait(2000));
    QCOMPARE(problems.first().first().toString(), QStringLiteral("service unreachable"));
    QCOMPARE(bloc->state().value, 4); // the screen keeps its last state
    QCOMPARE(changes.count(), 0);
    // A handler that ended in an exception must leave the running count too; this may happen after
    // the signal, so the count is polled.
    QTRY_COMPARE(bloc->runningHandlers(), 0);
}

// The timers need an event loop, so the macro's QCoreApplication is required, though no display
// is.
QTEST_GUILESS_MAIN(TestBloc)
#include "tst_bloc.moc"
