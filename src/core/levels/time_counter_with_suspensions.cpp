/*
 * Adds up the running intervals: started at 10 s, suspended at 14, resumed at 20 and read at 23,
 * it gives 4 + 3 = 7 s.
 */
#include "core/levels/time_counter_with_suspensions.h"

namespace tw {

void TimeCounterWithSuspensions::start() {
    _reminder = {};
    _current_interval_start = _clock.elapsed();
    _is_suspended = false;
}

void TimeCounterWithSuspensions::suspend() {
    // Read before the flag is set, since get() leaves out the open interval once suspended.
    _reminder = get();
    _is_suspended = true;
}

void TimeCounterWithSuspensions::proceed() {
    // Without this test a call on a running counter would lose the open interval.
    if (_is_suspended) {
        _is_suspended = false;
        _current_interval_start = _clock.elapsed();
    }
}

Duration TimeCounterWithSuspensions::get() const {
    return _is_suspended ? _reminder : _reminder + (_clock.elapsed() - _current_interval_start);
}

} // namespace tw
