#pragma once

#include "driver/driver.h"

namespace tw {

/// A greedy player of the dice games. It looks one move ahead, and acts with the pointer alone: it places dice from
/// the drawer, slides those on the board where that helps, and uses no booster.
class DicePlayer {
public:
    explicit DicePlayer(Driver& driver) : _driver(driver) {}

    /// Waits for the dice to rest, and makes the best move. False when there is none, or the level is over.
    bool play_move();
    /// Plays until the level is won, restarting it whenever the board fills up. Answers whether it is won.
    [[nodiscard]] bool win(int most_moves = 600);

private:
    [[nodiscard]] bool is_playing() const;
    void wait_for_rest() const;

    Driver& _driver;
    /// Sliding brings no new dice, so it must not go on for ever.
    int _slides_in_a_row = 0;
};

} // namespace tw
