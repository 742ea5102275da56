#include "content_checker/rules/board_survey.h"
#include "content_checker/rules/rules.h"

#include <fmt/core.h>

namespace tw {

namespace {

/// Below this a sliding board is hardly shuffled.
constexpr float least_sliding_difficulty = 0.18F;

void check_sliding(GameCheck& check, const CheckedLevel& level) {
    const std::vector<IVec2> vacancies = level._board.find_all_vacant_tiles();
    const auto is_open = [](const TileState& tile) { return tile.can_be_moved() || tile.tile_value_is_vacant(); };
    check.expect(is_all_reached(level._board, vacancies, is_open), level,
                 "a vacancy that every movable tile can reach");
    // A tap always prefers a vacancy in the tile's own row, so with a second one a shuffle may be past undoing.
    check.expect(vacancies.size() == 1, level, "exactly one vacancy");
}

void check_placing(GameCheck& check, const CheckedLevel& level) {
    // The easiest puzzle frees as many tiles as the mode's number, and the hardest fixes as many.
    const int too_few = 2 * (level._game_mode + 1);
    check.expect(count_tiles(level._board, [](const TileState& tile) { return tile.has_face_with_data(); }) > too_few,
                 level, fmt::format("more than {} tiles with a face", too_few));
    check.expect(count_tiles(level._board, [](const TileState& tile) { return tile._is_immovable; }) == 0, level,
                 "no immovable tile, since the game chooses them");
}

} // namespace

void check_controls(GameCheck& check) {
    // The numbers game has step counts of its own.
    if (check.has(Feature::build_for_sliding) && !check.has(Feature::build_flavor_ardrell)) {
        check.expect(check.game()._default_difficulty >= least_sliding_difficulty, "game.json",
                     fmt::format("a default difficulty of {} or more", least_sliding_difficulty));
    }
    for (const CheckedLevel& level : check.levels()) {
        if (check.has(Feature::build_for_sliding)) {
            check_sliding(check, level);
        }
        if (check.has(Feature::tiles_with_wedges)) {
            check_placing(check, level);
        }
    }
}

} // namespace tw
