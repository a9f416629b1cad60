/*
 * Keeps the finished running spans in an accumulator and the start of the current span in an
 * optional; Elapsed adds the open span live.
 */
#include "Stopwatch.h"

namespace Brisko {

Stopwatch::Stopwatch(Clock now)
    : _now(now ? std::move(now) : Clock([] { return std::chrono::steady_clock::now(); }))
{
}

void Stopwatch::Start()
{
    // A second Start while running keeps the first start time.
    if (!_startedAt)
        _startedAt = _now();
}

void Stopwatch::Stop()
{
    if (!_startedAt)
        return;
    _accumulated += _now() - *_startedAt;
    _startedAt.reset();
}

void Stopwatch::Reset()
{
    _accumulated = {};
    _startedAt.reset();
}

Ticks Stopwatch::Elapsed() const
{
    auto elapsed = _accumulated;
    if (_startedAt)
        elapsed += _now() - *_startedAt;
    return std::chrono::duration_cast<Ticks>(elapsed);
}

}
