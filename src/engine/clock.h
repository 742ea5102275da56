#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace tw {

using namespace std::chrono_literals;

/// Animation and waiting time.
using Seconds = std::chrono::duration<float>;
/// Measured time, in ticks of 100 ns.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A date with its time of day: ticks since the first instant of year 1, which is also the default.
struct DateTime {
    std::int64_t _ticks = 0;

    [[nodiscard]] static constexpr DateTime unix_epoch() { return {621'355'968'000'000'000}; }
    /// The last instant of year 9999.
    [[nodiscard]] static constexpr DateTime latest() { return {3'155'378'975'999'999'999}; }

    constexpr DateTime operator+(Duration span) const { return {_ticks + span.count()}; }
    constexpr DateTime operator-(Duration span) const { return {_ticks - span.count()}; }
    constexpr Duration operator-(DateTime earlier) const { return Duration{_ticks - earlier._ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

/// The source of all time. Dates jump when somebody sets the clock; elapsed time never does.
class Clock {
public:
    virtual ~Clock() = default;

    /// Monotonic time since the application started.
    [[nodiscard]] virtual Duration elapsed() const = 0;
    [[nodiscard]] virtual DateTime utc_now() const = 0;
    /// Local time minus universal time.
    [[nodiscard]] virtual Duration utc_offset() const = 0;

    /// The local date and time.
    [[nodiscard]] DateTime now() const { return utc_now() + utc_offset(); }
};

/// The operating system's clock.
class SystemClock final : public Clock {
public:
    [[nodiscard]] Duration elapsed() const override;
    [[nodiscard]] DateTime utc_now() const override;
    [[nodiscard]] Duration utc_offset() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to, for the driver and the tests. It starts at noon on 1 January 2024.
class VirtualClock final : public Clock {
public:
    [[nodiscard]] Duration elapsed() const override { return _elapsed; }
    [[nodiscard]] DateTime utc_now() const override { return _date; }
    [[nodiscard]] Duration utc_offset() const override { return _utc_offset; }

    void advance(Duration span);
    /// Sets the date as a user would: elapsed time does not notice.
    void set_utc_now(DateTime date) { _date = date; }
    void set_utc_offset(Duration offset) { _utc_offset = offset; }

private:
    Duration _elapsed{};
    DateTime _date = DateTime::unix_epoch() + 1'704'110'400s;
    Duration _utc_offset{};
};

} // namespace tw
