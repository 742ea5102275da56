/*
 * Runs the measurement as a coroutine that shares the work out over many frames. For each step
 * count it shuffles fresh copies of the solved board, adds up two scores of their disorder and
 * logs the averages.
 */
#include "core/flow/shuffle_measurement.h"

#include "board/rules/puzzle.h"
#include "board/rules/shuffling_assessment.h"
#include "core/catalogue/all_levels.h"
#include "core/components.h"
#include "core/levels/levels_manager.h"
#include "engine/scene/scene.h"

namespace tw {

namespace {

constexpr std::size_t board_index = 2;
constexpr int fewest_steps = 2500;
constexpr int steps_limit = 3500;
// The limit itself is left out, so the counts run 2500, 2520 and so on to 3480, which makes 50
// logged rows.
constexpr int steps_stride = 20;
constexpr int trials = 1000;
constexpr int trials_per_frame = 250;

// Throws if there is nothing to measure: at does so for a missing sequence or level, and the check
// below for a level without a board.
BoardLogicalState measured_board(const AllLevels& all_levels) {
    const LevelData& level = all_levels._levels_sequences.at(0)._levels_data.at(board_index);
    if (!level.board_data) {
        throw std::logic_error("coroutine_test_shuffling, the level has no board.");
    }
    return board_data_to_board_state(*level.board_data);
}

} // namespace

Routine coroutine_test_shuffling(const Components* components, const Scene* scene) {
    log::info("coroutine_test_shuffling STARTED");
    co_await next_frame();

    const BoardLogicalState solved = measured_board(components->_levels_manager->all_levels());
    const ShuffleType shuffle_type = BoardLogicalState::shuffle_type_by_features(*components->_features);
    log::info("board_size_horizontal: {}", solved.board_size_horizontal());
    log::info("board_size_vertical  : {}", solved.board_size_vertical());
    log::info("{}", solved.ToString());

    for (int steps = fewest_steps; steps < steps_limit; steps += steps_stride) {
        std::int64_t not_in_place = 0;
        std::int64_t manhattan_distance = 0;
        for (int trial = 1; trial <= trials; ++trial) {
            // Each trial starts from the solved board, so shuffles do not add up from one trial to
            // the next.
            BoardLogicalState board = solved;
            board.shuffle(steps, static_cast<std::int32_t>(scene->clock().now()._ticks), shuffle_type, scene->random());
            not_in_place += BoardShufflingAssessmentNotInPlace{}.score_get(solved, board);
            manhattan_distance += BoardShufflingAssessmentManhattanDistance{}.score_get(solved, board);
            // With 1000 trials this waits after trials 250, 500, 750 and 1000, so one step count
            // takes four frames and the whole run about 200.
            if (trial % trials_per_frame == 0) {
                co_await next_frame();
            }
        }
        // The cast comes before the division to keep the fraction: a sum of 12345 is logged as
        // 12.345 and not 12.
        log::info("BI:{} S[{}] NA[{}] MA[{}]", board_index, steps, static_cast<double>(not_in_place) / trials,
                  static_cast<double>(manhattan_distance) / trials);
    }
    log::info("coroutine_test_shuffling ENDED");
}

} // namespace tw
