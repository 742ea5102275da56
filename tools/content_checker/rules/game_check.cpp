/*
 * Flattens a game's modes into one list of levels and collects the faults found in them. The
 * levels refer to data inside the game definition, which must therefore outlive the check.
 */
#include "content_checker/rules/game_check.h"

#include "board/rules/puzzle.h"

#include <fmt/core.h>

namespace tw {

GameCheck::GameCheck(const GameDefinition& game) : _game(game) {
    const std::vector<LevelsSequence>& modes = game._all_levels._levels_sequences;
    for (int mode = 0; mode < std::ssize(modes); ++mode) {
        for (int id = 0; id < std::ssize(modes[mode]._levels_data); ++id) {
            const LevelData& data = modes[mode]._levels_data[id];
            // A level without board data gets an empty board, so rules can read it without a null
            // check.
            _levels.push_back(
                {mode, id, data, data.board_data ? board_data_to_board_state(*data.board_data) : BoardLogicalState{}});
        }
    }
}

void GameCheck::expect(bool holds, std::string_view file, std::string_view expected) {
    if (!holds) {
        _faults.push_back(fmt::format("{}: expected {}", (_game._folder / file).string(), expected));
    }
}

void GameCheck::expect(bool holds, const CheckedLevel& level, std::string_view expected) {
    if (!holds) {
        // Ids count from zero and messages from one, so id 0 is reported as level 1.
        _faults.push_back(fmt::format("{}: level {}: expected {}", level._data._source, level._level_id + 1, expected));
    }
}

} // namespace tw
