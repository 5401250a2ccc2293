#pragma once

#include <QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>

namespace nuvaro::test {

namespace detail {

// Runs the task in a nested event loop until it ends; an exception it throws is rethrown here (the
// library's own blocking wait never returns when the task throws).
template <class Body>
void runBlocking(Body body) {
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            co_await body();
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto task = runner();
    if (!done) loop.exec();
    if (error) std::rethrow_exception(error);
}

} // namespace detail

template <class T>
T awaitTask(QCoro::Task<T> task) {
    std::optional<T> result;
    detail::runBlocking([&]() -> QCoro::Task<> { result.emplace(co_await std::move(task)); });
    return std::move(*result);
}

inline void awaitTask(QCoro::Task<void> task) {
    detail::runBlocking([&]() -> QCoro::Task<> { co_await std::move(task); });
}

} // namespace nuvaro::test
