#pragma once

#include "content_checker/rules/game_check.h"

#include <functional>

// Questions about a board that several topics ask.

namespace tw {

using TileTest = std::function<bool(const TileState&)>;

[[nodiscard]] int count_tiles(const BoardLogicalState& board, const TileTest& test);
[[nodiscard]] int count_playing_cells(const BoardLogicalState& board);
/// Whether every cell of the playing area that passes the test can be walked to from `starts` through such cells.
[[nodiscard]] bool is_all_reached(const BoardLogicalState& board, std::vector<IVec2> starts, const TileTest& test);

/// A level as a player would meet it.
struct BuiltLevel {
    bool _is_solved = false;
    int _outside_tiles = 0;
    /// Dice that would merge before the first move.
    bool _has_merging_group = false;
};

/// The game must have a verifier.
[[nodiscard]] BuiltLevel build_level(const GameDefinition& game, const CheckedLevel& level, float difficulty);

} // namespace tw
