/*
 * Turns oversampled coverage into a distance field of one byte per pixel. The same coverage is
 * measured twice, for the squared distance to the shape and to its surroundings, each time with a
 * one-dimensional transform down the columns and then along the rows. The difference of the roots
 * is averaged over each pixel and scaled so that the outline falls on the middle value.
 */
#include "engine/glyphs/distance_field.h"

#include "engine/glyphs/glyph_image.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr std::size_t samples = field_oversampling;
// Finite in place of infinity, because the difference of two infinities in `crossing` would be no
// number.
constexpr float far_away = 1.0e6F;

/// The exact squared distance transform of one line of a grid, as the lower envelope of a parabola on each sample.
class LineTransform {
public:
    explicit LineTransform(std::size_t length) : _values(length), _apexes(length), _starts(length) {}

    // Works in place on values `stride` apart. They are copied out first, as the results overwrite
    // them while the apexes are still being read.
    void run(float* first, std::size_t stride) {
        for (std::size_t index = 0; index < _values.size(); ++index) {
            _values[index] = first[index * stride];
        }
        const std::size_t last = build_envelope();
        std::size_t piece = 0;
        for (std::size_t index = 0; index < _values.size(); ++index) {
            // The pieces start in rising order, so `piece` only moves forward and a line takes
            // linear time.
            while (piece < last && _starts[piece + 1] < static_cast<float>(index)) {
                ++piece;
            }
            const float gap = static_cast<float>(index) - static_cast<float>(_apexes[piece]);
            first[index * stride] = _values[_apexes[piece]] + gap * gap;
        }
    }

private:
    /// Answers the index of the envelope's last piece.
    std::size_t build_envelope() {
        std::size_t last = 0;
        for (std::size_t index = 1; index < _values.size(); ++index) {
            // A piece is hidden when the new parabola crosses it no later than where it starts.
            // The first always stays; if hidden, its successor starts below 0 and `run` steps past
            // it.
            while (last > 0 && crossing(_apexes[last], index) <= _starts[last]) {
                --last;
            }
            _starts[last + 1] = crossing(_apexes[last], index);
            _apexes[++last] = index;
        }
        return last;
    }

    // Needs `left` below `right`. Values 0 at 0 and 4 at 2 meet at (2 + 2) / 2 = 2.
    [[nodiscard]] float crossing(std::size_t left, std::size_t right) const {
        const float slope = (_values[right] - _values[left]) / static_cast<float>(right - left);
        return (slope + static_cast<float>(left + right)) / 2.0F;
    }

    std::vector<float> _values;
    std::vector<std::size_t> _apexes;
    std::vector<float> _starts;
};

/// From each sample to the shape, or to what lies around it. A partly covered sample starts at the distance that
/// its coverage suggests, which keeps the outline smooth.
std::vector<float> squared_distances(const std::vector<std::uint8_t>& coverage, std::size_t width, bool is_to_shape) {
    std::vector<float> grid;
    grid.reserve(coverage.size());
    for (const std::uint8_t covered : coverage) {
        const float share = static_cast<float>(is_to_shape ? covered : 255 - covered) / 255.0F;
        // Coverage of 0.2 starts at a gap of 0.3, stored as 0.09; half or more starts at 0.
        const float gap = std::max(0.5F - share, 0.0F);
        grid.push_back(share == 0.0F ? far_away : gap * gap);
    }
    const std::size_t height = grid.size() / width;
    LineTransform column{height};
    for (std::size_t x = 0; x < width; ++x) {
        column.run(&grid[x], width);
    }
    LineTransform row{width};
    for (std::size_t y = 0; y < height; ++y) {
        row.run(&grid[y * width], 1);
    }
    return grid;
}

} // namespace

std::vector<std::uint8_t> make_distance_field(const std::vector<std::uint8_t>& coverage, std::size_t width,
                                              std::size_t height) {
    const std::size_t stride = width * samples;
    const std::vector<float> outside = squared_distances(coverage, stride, true);
    const std::vector<float> inside = squared_distances(coverage, stride, false);

    std::vector<float> sums(width * height);
    for (std::size_t index = 0; index < coverage.size(); ++index) {
        // With a width of 4 the stride is 12, so index 40 is sample row 3, column 4, which is
        // pixel 1 * 4 + 1 = 5.
        const std::size_t pixel = index / stride / samples * width + index % stride / samples;
        sums[pixel] += std::sqrt(inside[index]) - std::sqrt(outside[index]);
    }

    std::vector<std::uint8_t> field;
    field.reserve(sums.size());
    for (const float sum : sums) {
        // Two of the factors average the samples of a pixel; the third turns samples into pixels.
        const float pixels = sum / static_cast<float>(samples * samples * samples);
        // Six pixels inside give 0.5 + 6 / 24 = 0.75, stored as 191.
        const float value = std::clamp(0.5F + pixels / (2.0F * field_spread), 0.0F, 1.0F);
        field.push_back(static_cast<std::uint8_t>(std::lround(value * 255.0F)));
    }
    return field;
}

} // namespace tw
