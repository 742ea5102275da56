#pragma once

#include "engine/clock.h"

namespace tw {

/// Play time of one level. Stands still while the game is paused, held or hidden, and before its first start.
class TimeCounterWithSuspensions {
public:
    explicit TimeCounterWithSuspensions(const Clock& clock) : _clock(clock) {}

    /// Starts again from 0.
    void start();
    /// Requests are not counted: one proceed() undoes any number of these.
    void suspend();
    void proceed();
    [[nodiscard]] Duration get() const;

private:
    const Clock& _clock;
    /// The length of the intervals that have ended.
    Duration _reminder{};
    Duration _current_interval_start{};
    bool _is_suspended = true;
};

} // namespace tw
