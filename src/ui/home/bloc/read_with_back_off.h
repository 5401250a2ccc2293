#pragma once

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace nuvaro {

// Reads a record the service may refuse for a moment: a refusal (none) is asked again after each of
// `waitsMs` in turn, and only the last answer is believed. `stop` ends the asking early (the asker went).
template <class T, class Read>
QCoro::Task<std::optional<T>> readWithBackOff(Read read, QList<int> waitsMs,
                                              std::function<QCoro::Task<>(int)> sleep,
                                              std::function<bool()> stop) {
    for (qsizetype attempt = 0;; ++attempt) {
        auto asking = read();
        std::optional<T> answer = co_await std::move(asking);
        if (answer || attempt >= waitsMs.size() || stop()) co_return answer;
        co_await sleep(waitsMs.at(attempt));
        if (stop()) co_return std::nullopt;
    }
}

} // namespace nuvaro
