/*
 * Has each change of the board judged by the solution verifier, then scores, marks and recolours
 * tiles from the stored verdict. The order inside after_board_change matters: the check fills the
 * indication and the solved flag that later steps read, and the marking fills the list of wrong
 * tiles that the recolouring of lines walks through. A solved board ends play as the last step.
 * The two methods that score a single tile stand apart from this run and can be called on their
 * own.
 */
#include "board/feedback/board_feedback.h"

#include "board/board_objects_control.h"
#include "board/feedback/board_events.h"
#include "board/gestures/board_gestures.h"
#include "board/mutations/mutation_system.h"
#include "board/rules/lines_verifier.h"
#include "board/score_counter.h"
#include "board/story/board_text.h"
#include "board/tiles/tile_control.h"
#include "core/components.h"
#include "core/features/features.h"
#include "core/levels/levels_manager.h"
#include "presentation/appearance/tiles_appearance.h"
#include "presentation/effects/vfx.h"

#include <algorithm>

namespace tw {

namespace {

constexpr float battle_won_score_factor = 1.3F;
constexpr Seconds approved_blink_duration = 2s;
constexpr Seconds not_approved_blink_duration = 3s;
constexpr int blink_without_end = -1;
/// A wrong tile's badge stays until the board changes, and a glance at any moment must find it: it fades to no less
/// than this share of its strength, at which it still stands out on every tile colour.
constexpr float not_approved_blink_faintest = 0.7F;

} // namespace

BoardFeedback::BoardFeedback(BoardObjectsControl& board, std::unique_ptr<SolutionVerifierInterface> solution_verifier)
    : _board(board), _solution_verifier(std::move(solution_verifier)) {}

// Defined here because deleting the verifier needs its complete type, which the header only
// declares.
BoardFeedback::~BoardFeedback() = default;

void BoardFeedback::clear() {
    _is_valid_solution = false;
    _last_solution_indication.approved_clear();
    _last_tiles_not_approved_list.clear();
}

void BoardFeedback::after_board_change() {
    const Features& features = _board.features();
    if (!_board._board_data._is_preview_mode) {
        // Comes first, as scoring, marking and recolouring all work from the verdict it stores.
        solution_verification_check();
        // Both features are needed: a game that counts points but is not built for dice gets
        // nothing here.
        if (features.is_support_all({Feature::feature_count_points, Feature::build_for_dice})) {
            score_approved_dice();
        }
        if (features.is_support(Feature::solution_indication)) {
            update_solution_indication_after_verification();
        }
        // A preview is never verified, and the lines of the last check may be another board's, on cells it lacks.
        if (features.is_support(Feature::build_for_lines)) {
            update_identifiers_for_lines_after_verification();
        }
    }
    // The story follows a preview too, so this stands outside the condition above.
    if (const BoardText* story = _board.board_text()) {
        story->board_mirror(_board.board());
    }
    // Left to the end, so that the winning move is still scored, marked and coloured before play
    // stops. A preview runs no check, so there the flag is what the last check or clear left.
    if (_is_valid_solution) {
        _board.mutation_system().clear();
        _board.gestures().game_over();
    }
}

void BoardFeedback::solution_verification_set_proper_solution(const BoardLogicalState& board) const {
    _solution_verifier->set_proper_solution(board);
}

void BoardFeedback::solution_verification_check() {
    TileStates outside_list;
    for (const TileData& entry : _board._outside_tiles_list) {
        outside_list.push_back(entry._tile_state);
    }
    // The verifier sees the spare tiles as well as the board.
    Verdict verdict = _solution_verifier->is_valid_solution(_board.board(), outside_list);
    _is_valid_solution = verdict._is_solved;
    _last_solution_indication = std::move(verdict._indication);
    if (_is_valid_solution) {
        // The level hears of this while after_board_change is still under way: the points and
        // marks of the winning move follow later.
        _board.components()._levels_manager->notify_level_completed(true);
    }
}

void BoardFeedback::score_approved_dice() const {
    ScoreCounter& score = *_board.components()._score_counter;
    score.score_add(_last_solution_indication.approved_get_all());
    if (_is_valid_solution && _board.features().is_support(Feature::feature_dice_war)) {
        // Multiplied after the addition, so that the bonus covers the dice of the winning move
        // too. With 100 points before and 20 for these dice the total becomes 156; the other order
        // would give 150.
        score.score_multiply(battle_won_score_factor);
    }
}

void BoardFeedback::update_solution_indication_after_verification() {
    // Built anew on each check, so a tile that has been put right since drops out.
    _last_tiles_not_approved_list.clear();
    // Tiles without data on a face are neither right nor wrong, and get no mark.
    const auto has_data = [](const TileState& state) { return state.has_face_with_data(); };
    for (const IVec2 position : _board.board().find_all_tiles_by_characteristic(has_data)) {
        TileControl* tile = _board.board_data_tile_control_get(position);
        // A cell may have a state but no tile to show it. It is passed over, and does not enter
        // the wrong list either.
        if (tile == nullptr) {
            continue;
        }
        if (_last_solution_indication.is_contains(position)) {
            // A right tile blinks once and is done, while a wrong one blinks until something else
            // replaces its mark.
            TilesAppearance::tile_indication_blink(tile, IndicationType::inner, false, color_good, 1,
                                                   approved_blink_duration);
        } else {
            TilesAppearance::tile_indication_blink(tile, IndicationType::inner, true, color_bad, blink_without_end,
                                                   not_approved_blink_duration, not_approved_blink_faintest);
            _last_tiles_not_approved_list.push_back(position);
        }
    }
}

/// A finished line takes the colour of its first cell; the pieces of a broken one go back to their own.
void BoardFeedback::update_identifiers_for_lines_after_verification() const {
    // Only this verifier knows lines; with another one there is nothing to recolour.
    const auto* verifier = dynamic_cast<const SolutionVerifierLines*>(_solution_verifier.get());
    if (verifier == nullptr) {
        return;
    }
    const BoardLogicalState& board = _board.board();
    // Only cells that show a tile take a colour.
    const auto recolour = [this](IVec2 position, int identifier) {
        if (TileControl* tile = _board.board_data_tile_control_get(position)) {
            tile->change_look_identifier({identifier});
        }
    };
    // Wrong cells are reset before the lines are painted, so a cell that is in both ends up in its
    // line's colour. The list is filled only where solution indication is supported; elsewhere
    // nothing is reset.
    for (const IVec2 position : _last_tiles_not_approved_list) {
        recolour(position, TilesAppearance::tile_initial_identifier(board.board_get_tile(position).get(), board));
    }
    const auto inner_index = [&board](IVec2 position) { return board.convert_internal_indexes_2d_to_1d(position); };
    for (const std::vector<IVec2>& line : verifier->get_all_proper_lines()) {
        // The first cell is the one with the lowest index, not the one where the line starts, so
        // the colour does not depend on the direction in which it was followed. Cells 7, 3 and 5
        // all take identifier 3. A line must have at least one cell, as the minimum of an empty
        // range is undefined.
        const int first = inner_index(std::ranges::min(line, {}, inner_index));
        for (const IVec2 position : line) {
            recolour(position, first);
        }
    }
}

void BoardFeedback::score_for_tile(IVec2 tile_position) const {
    // The cell must show a tile, since the pointer is used without a check.
    const TileControl& tile = *_board.board_data_tile_control_get(tile_position);
    const TileState& state = *tile.get_state_for_read_only();
    // This number is only for the text; the counter is given the position and not these points.
    const int points = ScoreCounter::score_calculate(state._tile_int_value, state._is_belong_to_opponent);
    publish_points(tile, tile.node().position(), points);
    _board.components()._score_counter->score_add(std::vector{tile_position});
}

void BoardFeedback::score_change(IVec2 position_in_board, const TileControl& tile_control, int score_change) const {
    const Vec3 face =
        _board.position_in_board_to_world_position(position_in_board) + tile_control.get_face_plane_z_in_world(0);
    // The effect adds the offset again, and so begins on the tile's face.
    publish_points(tile_control, face - VFX::effects_position_offset, score_change);
    // The amount is passed on as it is, without regard to the die's value. The position serves
    // only to place the text.
    _board.components()._score_counter->score_add(std::vector{ScoreInfo{._amount = score_change}});
}

} // namespace tw
