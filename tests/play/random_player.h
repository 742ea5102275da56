#pragma once

#include "driver/driver.h"

namespace tw {

/// An impatient player who taps, drags, presses and leaves at random, mostly before anything has settled.
class RandomPlayer {
public:
    explicit RandomPlayer(std::int32_t seed) : _random(seed) {}

    /// One gesture, key or pause.
    void act(Driver& driver);

private:
    [[nodiscard]] bool chance(float share) { return _random.value() < share; }
    [[nodiscard]] Vec2 somewhere(Driver& driver, const DriverState& state);
    void press_something(Driver& driver, const DriverState& state);
    void drag_something(Driver& driver, const DriverState& state);

    template <class T>
    const T& one_of(const std::vector<T>& choices) {
        return choices[_random.range(0, static_cast<int>(choices.size()))];
    }

    Random _random;
};

/// Goes to the main menu as a player would, from wherever the game is. False when that does not work.
[[nodiscard]] bool return_to_menu(Driver& driver);

/// Goes from the main menu to the game window by the first way that the game offers. False when there is none.
[[nodiscard]] bool enter_a_level(Driver& driver);

} // namespace tw
