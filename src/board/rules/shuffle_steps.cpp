/*
 * Turns a board's size and difficulty into a number of shuffle steps. The game's features choose
 * one of three formulas: for swapping it depends on the inner cells, for numbers on the rows, for
 * sliding on the difficulty alone. The first two also sort the difficulty into bands, each with
 * its own curve. Without a matching feature the default stands.
 */
#include "board/rules/shuffle_steps.h"

#include "core/features/features.h"
#include "engine/log.h"
#include "engine/math.h"

#include <array>
#include <cmath>

// The numbers here are curves fitted to how hard the shuffled boards turn out to be.

namespace tw {

namespace {

constexpr int default_steps = 2;

enum class Band { easy, medium, hard };

// The upper bounds belong to the lower band: 0.31 is still easy and 0.684 still medium.
Band band_of(float difficulty) {
    if (difficulty <= 0.31F) {
        return Band::easy;
    }
    return difficulty <= 0.684F ? Band::medium : Band::hard;
}

float exponential(float power) {
    return static_cast<float>(std::exp(static_cast<double>(power)));
}

float nearest(float value) {
    return static_cast<float>(round_to_int(value));
}

int steps_for_numbers(int rows, float difficulty) {
    struct Line {
        float _slope;
        float _offset;
    };
    constexpr int fewest_rows = 5;
    // The outer index is the row count less five, so the entries serve 5 to 8 rows. The inner
    // index is the numeric value of Band, so its order must match the columns.
    constexpr std::array<std::array<Line, 3>, 4> lines_by_rows_and_band{{
        {{{40.0F, 2.0F}, {135.0F, -24.5F}, {760.0F, -460.0F}}},
        {{{93.3F, 4.0F}, {365.0F, -75.5F}, {2393.3F, -1493.3F}}},
        {{{233.3F, 2.0F}, {890.0F, -193.0F}, {6893.33F, -4393.33F}}},
        {{{522.3F, 2.0F}, {1655.0F, -334.5F}, {13913.0F, -8913.33F}}},
    }};
    if (rows < fewest_rows || rows - fewest_rows >= std::ssize(lines_by_rows_and_band)) {
        return default_steps;
    }
    const Line line = lines_by_rows_and_band[rows - fewest_rows][static_cast<std::size_t>(band_of(difficulty))];
    // The cast drops the fraction, where the other formulas round. Five rows at 0.5 fall in the
    // medium band: 0.5 * 135 - 24.5 = 43.
    return static_cast<int>(difficulty * line._slope + line._offset);
}

int steps_for_sliding(float difficulty) {
    // At difficulty 0 this is 0.64 - 3.74, rounded to -3.
    return round_to_int(exponential(difficulty * 10.7524F) * 0.641923F - 3.73945F);
}

int steps_for_swapping(float cells, float difficulty, bool has_wedges) {
    const Band band = band_of(difficulty);
    if (band == Band::easy) {
        // The first factor grows from 0 to 1 across the band, so 25 cells get 1 to 6 steps.
        return round_to_int(difficulty * 3.22581F * nearest(cells * 0.2F) + 1.0F);
    }
    if (band == Band::medium) {
        // Maps 0.31 to 0 and 0.684 to 1. With wedges, 25 cells then get 4 to 12 steps; without
        // them, one more.
        const float within_band = difficulty * 2.6738F - 0.828877F;
        const float steps = within_band * nearest(cells * 0.33F) + nearest(cells * 0.16F);
        return round_to_int(has_wedges ? steps : steps + 1.0F);
    }
    if (has_wedges) {
        return round_to_int((difficulty * 2.12025F - 1.12025F) * cells);
    }
    // Grows from about 0.33 steps per cell at 0.684 to 3 at 1, whereas boards with wedges end at
    // one step per cell.
    return round_to_int(cells * (exponential(difficulty * 3.02703F) * 0.210118F - 1.33596F));
}

} // namespace

int calculate_shuffle_steps(const Features& features, int vertical_size, int horizontal_size,
                            float difficulty_normalized) {
    // The frame takes one cell on each side: a 7 by 7 board has 25 inner cells.
    const auto inner_cells = static_cast<float>((vertical_size - 2) * (horizontal_size - 2));
    int steps = default_steps;
    // The first match decides, so a board with wedges takes the swapping curve even if it also
    // slides.
    if (features.is_support_any({Feature::build_for_swapping, Feature::tiles_with_wedges})) {
        steps = steps_for_swapping(inner_cells, difficulty_normalized, features.is_support(Feature::tiles_with_wedges));
    } else if (features.is_support(Feature::build_flavor_ardrell)) {
        steps = steps_for_numbers(vertical_size, difficulty_normalized);
    } else if (features.is_support_any({Feature::build_for_sliding, Feature::build_for_auto_merge_3})) {
        steps = steps_for_sliding(difficulty_normalized);
    }
    log::info("calculate_shuffle_steps,  difficulty_normalized {}, shuffle_steps {}.", difficulty_normalized, steps);
    return steps;
}

} // namespace tw
