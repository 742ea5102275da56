#pragma once

#include "board/board_objects_control.h"
#include "board/tiles/tile_control.h"
#include "core/catalogue/board_data_for_level.h"
#include "play/board_player.h"
#include "play/game_test.h"

namespace tw {

/// A running game, on a board that the test may lay out itself.
class BoardTest : public GameTest {
protected:
    /// Starts the game and enters its first level, at its own difficulty or the given one.
    void enter(const std::string& game, std::optional<float> difficulty = {});
    /// Replaces the board by one that stands exactly as written, in the level files' notation. No frame passes, so
    /// the rules have not seen it yet.
    void lay(std::string_view rows);
    /// Stands a new tile on a cell, in place of what was there.
    void put(IVec2 cell, std::string_view text) const;
    /// Adds a tile to the outside list, and answers where on the screen it can be picked up.
    [[nodiscard]] Vec2 offer(const TileState& state) const;
    /// Restarts the level without the pointer, which may thus be in the middle of a gesture.
    void restart() const;

    [[nodiscard]] BoardObjectsControl& board() const { return *components()._board_objects_control; }
    [[nodiscard]] BoardPlayer player() const { return BoardPlayer{driver()}; }
    [[nodiscard]] TileControl& tile(IVec2 cell) const;
    /// Where a tile's front face shows on the screen, from the top left.
    [[nodiscard]] Rect face(const TileControl& tile) const;
    /// The cells inside the frame, as in "1 2 . / *3 4o 5".
    [[nodiscard]] std::string picture() const;
    [[nodiscard]] int touches() const { return state()._level->_touches; }
    [[nodiscard]] int points() const { return state()._level->_points; }

    /// Every tile of the board has its object, at its own size on its own cell, no other object is left over, and
    /// nothing is locked or under way.
    void expect_at_rest() const;

    /// Counts the records of that type from now on.
    template <class Record>
    [[nodiscard]] std::shared_ptr<int> count() const {
        const auto counter = std::make_shared<int>(0);
        board().hub().subscribe<Record>(board(), [counter](const Record&) { ++*counter; });
        return counter;
    }

private:
    BoardDataForLevel _layout;
};

} // namespace tw
