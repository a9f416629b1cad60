#pragma once

#include "Ticks.h"

#include <chrono>
#include <functional>
#include <optional>

namespace Brisko {

/// The game clock: accumulates the time between Start and Stop on a monotonic clock.
class Stopwatch {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// Reads std::chrono::steady_clock unless another clock is given (tests drive their own).
    explicit Stopwatch(Clock now = {});

    void Start();
    void Stop();
    /// Zero and stopped.
    void Reset();
    Ticks Elapsed() const;

private:
    Clock _now;
    std::chrono::steady_clock::duration _accumulated{};
    std::optional<std::chrono::steady_clock::time_point> _startedAt;
};

}
