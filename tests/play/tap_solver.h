#pragma once

namespace tw {

class Driver;

/// Wins the running level of a sliding or swapping game by tapping the screen. It goes by what the board shows and
/// by how the level is written. Answers whether the game called it a win, and returns as soon as it does.
[[nodiscard]] bool win_by_taps(Driver& driver);

} // namespace tw
