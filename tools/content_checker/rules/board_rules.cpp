/*
 * Checks that every board is solvable as written, starts unsolved, fits the screen and differs
 * from the others, and that later modes have larger boards. The checks of single levels run first
 * and the comparisons between levels follow. They add their findings to the same game check and go
 * on after a fault. One verifier serves all levels, so it has to be given a level's solution
 * before it judges that level.
 */
#include "board/building/board_geometry.h"
#include "board/rules/solution_verifier.h"
#include "board/story/board_text.h"
#include "content_checker/rules/board_survey.h"
#include "content_checker/rules/rules.h"
#include "core/input/screen_info.h"
#include "ui/windows/ui_controller.h"

#include <fmt/core.h>

#include <map>

namespace tw {

namespace {

// The screen, in reference pixels, under the top bar and the progress bar that a game may show below it.
constexpr float screen_width = ScreenInfo::_screen_default_size_in_pixels.x;
constexpr float height_below_top_bar = ScreenInfo::_screen_default_size_in_pixels.y -
                                       UIController::_ui_top_reserved_for_buttons_bar_in_default_pixels_y -
                                       UIController::_ui_top_reserved_for_user_levels_progress_bar_default_pixels_y;
constexpr float smallest_touch_target = 96.0F;

/// Beyond this a sliding board takes thousands of steps to shuffle, and is no more likely to end up solved.
constexpr float hardest_shuffle_tried = 0.6F;

void check_solved_and_unsolved(GameCheck& check, const CheckedLevel& level, SolutionVerifierInterface& verifier) {
    // The written board is itself the solution, so it must be judged solved with no tiles outside.
    // Dice boards are skipped because they are written empty.
    if (!check.has(Feature::build_for_dice)) {
        verifier.set_proper_solution(level._board);
        check.expect(verifier.is_valid_solution(level._board, {})._is_solved, level, "a board that is written solved");
    }
    const float hardest = check.has(Feature::build_for_sliding) ? hardest_shuffle_tried : 1.0F;
    // The easiest, the default and the hardest difficulty stand for the whole range.
    for (const float difficulty : {0.0F, check.game()._default_difficulty, hardest}) {
        check.expect(!build_level(check.game(), level, difficulty)._is_solved, level,
                     fmt::format("a board that starts unsolved at difficulty {}", difficulty));
    }
}

/// The camera fits the board and the tiles below it on the screen, as the game lays them out; they must stay large
/// enough to touch.
void check_fits_screen(GameCheck& check, const CheckedLevel& level) {
    // The margin counts twice, once for each side.
    Vec2 size = calculate_accurate_board_size_in_world_units(level._board)._size + 2.0F * board_margin;
    if (check.has(Feature::outside_list)) {
        // The number of outside tiles is taken at full difficulty. Their list is laid out for the
        // board's width, so it adds only to the height.
        const int outside_tiles = build_level(check.game(), level, 1.0F)._outside_tiles;
        size.y += calculate_outside_list_sizes(outside_tiles, size.x)._size.y;
    }
    const float room = height_below_top_bar - (check.has(Feature::feature_pellamy) ? BoardText::page_size.y : 0.0F);
    // Each quotient is the number of pixels that a world unit may take along one axis, and the
    // smaller one fits both. If the width allows 100 and the height 80, a cell gets 80 times the
    // tile pitch.
    const float cell = tile_pitch * std::min(screen_width / size.x, room / size.y);
    check.expect(
        cell >= smallest_touch_target, level,
        fmt::format("a board that fits the screen with cells of {} pixels, not {:.0f}", smallest_touch_target, cell));
}

void check_all_differ(GameCheck& check) {
    // The width is part of the key, since the same cell data laid out at another width is another
    // board.
    std::map<std::pair<int, std::vector<std::string>>, std::string> first_source;
    for (const CheckedLevel& level : check.levels()) {
        const BoardDataForLevel& layout = *level._data.board_data;
        // For a known key `emplace` leaves the map alone and returns the existing entry, so every
        // later copy is reported against the first one.
        const auto [first, is_new] =
            first_source.emplace(std::pair{layout._horizontal_size, layout._board_data}, level._data._source);
        check.expect(is_new, level, fmt::format("a board that differs from the one at {}", first->second));
    }
}

void check_modes_grow(GameCheck& check) {
    const std::vector<LevelsSequence>& modes = check.game()._all_levels._levels_sequences;
    std::vector<double> mean_cells(modes.size());
    for (const CheckedLevel& level : check.levels()) {
        // Each level adds its share of the mean: boards of 9, 16 and 20 cells add up to 45 / 3 =
        // 15. A mode without levels is never divided by and stays at 0.
        mean_cells[level._game_mode] +=
            count_playing_cells(level._board) / static_cast<double>(modes[level._game_mode]._levels_data.size());
    }
    for (std::size_t mode = 1; mode < modes.size(); ++mode) {
        // Equal means are a fault too. The message counts modes from one, so index 1 is reported
        // as mode 2.
        check.expect(mean_cells[mode] > mean_cells[mode - 1], "game.json",
                     fmt::format("larger boards in mode {} than in the mode before it", mode + 1));
    }
}

} // namespace

void check_boards(GameCheck& check) {
    // The verifier is null for a game that has none, and building a level needs one, so this test
    // must come before the loop.
    const auto verifier = solution_verifier_new(check.game()._features);
    if (!check.has(Feature::feature_board) || !verifier) {
        return;
    }
    for (const CheckedLevel& level : check.levels()) {
        check_solved_and_unsolved(check, level, *verifier);
        check_fits_screen(check, level);
    }
    check_all_differ(check);
    check_modes_grow(check);
}

} // namespace tw
