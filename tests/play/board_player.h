#pragma once

#include "driver/driver.h"

namespace tw {

class BoardLogicalState;
class BoardObjectsControl;

/// Plays a board with the pointer alone. It may look at the level's solution, as a player who knows the answer would.
class BoardPlayer {
public:
    explicit BoardPlayer(Driver& driver) : _driver(driver) {}

    /// The middle of a cell on the screen.
    [[nodiscard]] Vec2 at(IVec2 cell) const;
    /// Where the finger must be for a dragged tile, which is held above it, to be over that point.
    [[nodiscard]] Vec2 finger_for_drag(Vec2 point) const;
    /// The same for a tile that is pushed along inside the board.
    [[nodiscard]] Vec2 finger_for_multi_slide(Vec2 point) const;
    /// A free spot under the board.
    [[nodiscard]] Vec2 off_the_board() const;

    /// Waits until the move has ended and has been verified.
    void tap_cell(IVec2 cell) const;
    void drag_to_cell(Vec2 from, IVec2 cell) const;
    /// Pushes a tile through these cells, and rests on the last before letting go.
    void multi_slide(IVec2 from, const std::vector<IVec2>& way) const;

    /// Solves the level of a place game, and stops as soon as it is won. Answers whether it is.
    [[nodiscard]] bool win_by_drags() const;

private:
    [[nodiscard]] BoardObjectsControl& control() const;
    [[nodiscard]] const BoardLogicalState& solution() const;
    [[nodiscard]] std::string text_at(IVec2 cell) const;
    [[nodiscard]] std::string wanted_at(IVec2 cell) const;
    [[nodiscard]] std::vector<IVec2> wrong_cells() const;
    [[nodiscard]] std::optional<IVec2> find_misplaced(const std::string& text) const;

    void place_one(const std::vector<IVec2>& wrong) const;

    Driver& _driver;
};

} // namespace tw
