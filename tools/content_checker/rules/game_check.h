#pragma once

#include "board/model/board_logical_state.h"
#include "core/catalogue/game_definition.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// One level, as the rules look at it.
struct CheckedLevel {
    int _game_mode = 0;
    int _level_id = 0;
    const LevelData& _data;
    /// As it is written. It has no cells for a level without a board.
    BoardLogicalState _board;
};

/// One game under inspection, and what has been found wrong with it so far.
class GameCheck {
public:
    explicit GameCheck(const GameDefinition& game);

    [[nodiscard]] const GameDefinition& game() const { return _game; }
    [[nodiscard]] bool has(Feature feature) const { return _game._features.is_support(feature); }
    [[nodiscard]] const std::vector<CheckedLevel>& levels() const { return _levels; }
    [[nodiscard]] const std::vector<std::string>& faults() const { return _faults; }

    /// Notes "expected <expected>" against a file of the game's folder unless the condition holds.
    void expect(bool holds, std::string_view file, std::string_view expected);
    /// The same against a level, with its file, line and number.
    void expect(bool holds, const CheckedLevel& level, std::string_view expected);

private:
    const GameDefinition& _game;
    std::vector<CheckedLevel> _levels;
    std::vector<std::string> _faults;
};

} // namespace tw
