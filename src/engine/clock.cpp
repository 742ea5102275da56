/*
 * Reads the system's steady clock for elapsed time and its calendar clock for dates, and moves the
 * virtual clock by hand.
 */
#include "engine/clock.h"

#include <ctime>

namespace tw {

Duration SystemClock::elapsed() const {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - _start);
}

DateTime SystemClock::utc_now() const {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::unix_epoch() + std::chrono::duration_cast<Duration>(since_epoch);
}

Duration SystemClock::utc_offset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with summer time counted in: 3600 for one hour ahead.
    return std::chrono::seconds{local.tm_gmtoff};
}

void VirtualClock::advance(Duration span) {
    // Both move together, so waits and dates agree.
    _elapsed += span;
    _date = _date + span;
}

} // namespace tw
