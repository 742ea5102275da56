#include "board/building/tile_row.h"

#include <algorithm>

namespace tw {

namespace {

/// What rounding leaves over when the room was measured for exactly this row.
constexpr float width_tolerance = 1e-3F;

} // namespace

TileRow TileRow::fit(int tiles, float room, float usual_gap, float least_gap) {
    const auto count = static_cast<float>(std::max(tiles, 1));
    const TileRow usual{._gap = usual_gap};
    if (usual.width(tiles) <= room + width_tolerance) {
        return usual;
    }
    // One gap more than tiles: the row has one at each end too.
    const float gap = (room - count) / (count + 1.0F);
    if (gap >= least_gap) {
        return {._gap = gap};
    }
    const TileRow narrowest{._gap = least_gap};
    // A room that could not be measured is none: std::max keeps its first argument when the other is not a number.
    return {._gap = least_gap, ._scale = std::max(least_scale, room / narrowest.width(tiles))};
}

float TileRow::width(int tiles) const {
    return _scale * (_gap + (_gap + 1.0F) * static_cast<float>(tiles));
}

float TileRow::middle(int index) const {
    return _scale * (_gap + 0.5F + (_gap + 1.0F) * static_cast<float>(index));
}

} // namespace tw
