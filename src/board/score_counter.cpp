/*
 * Keeps the level's points as a float and reports them rounded down. Score entries and board cells
 * both end in the score_add for a single entry, which also credits the player's progress; the list
 * forms refresh the display once, after the last entry.
 */
#include "board/score_counter.h"

#include "board/board_objects_control.h"
#include "board/model/tile_state.h"
#include "board/tiles/tile_control.h"
#include "core/components.h"
#include "core/levels/levels_manager.h"
#include "core/progress/user_levels_progress.h"

#include <cmath>

namespace tw {

void ScoreCounter::reset() {
    _score = _start_score;
    show(true);
}

int ScoreCounter::score_get() const {
    return round_to_int(std::floor(_score));
}

int ScoreCounter::score_calculate(int type, bool is_opponent) {
    return (type + 1) * (is_opponent ? 2 : 1);
}

void ScoreCounter::score_add(const ScoreInfo& score_info) {
    // Two opponent tiles of type 3 give 2 * (3 + 1) * 2 = 16 points.
    const int points = score_info._amount * score_calculate(score_info._type, score_info._is_opponent);
    _score += static_cast<float>(points);
    _components._user_levels_progress->add_to_progress(points);
}

void ScoreCounter::score_add(const std::vector<ScoreInfo>& score_info_list) {
    for (const ScoreInfo& score_info : score_info_list) {
        score_add(score_info);
    }
    show(false);
}

void ScoreCounter::score_add(const std::vector<IVec2>& positions) {
    for (const IVec2 position : positions) {
        // A cell without a tile control is skipped, while a cell listed twice scores twice.
        if (const TileControl* tile = _components._board_objects_control->board_data_tile_control_get(position)) {
            const TileState& state = *tile->get_state_for_read_only();
            score_add(ScoreInfo{._type = state._tile_int_value, ._is_opponent = state._is_belong_to_opponent});
        }
    }
    show(false);
}

void ScoreCounter::score_multiply(float multiplication_factor) {
    // The fraction stays in _score and is dropped only on reading: 5 times 1.5 reads as 7, and
    // doubling that later gives 15, not 14.
    _score *= multiplication_factor;
    show(false);
}

void ScoreCounter::show(bool force_update) const {
    _components._levels_manager->points_update_ui(score_get(), force_update);
}

} // namespace tw
