#include "board/building/outside_list_packing.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

/// Sizes closer than this are the same to the eye.
constexpr float scale_tolerance = 1e-4F;

/// Both ways at the size that the tighter of them allows, the other keeping the widest gaps that it has room for.
OutsideListPacking at_common_size(int lines, int most_in_line, Vec2 room, float usual_gap, float least_gap) {
    const float scale = std::min(TileRow::fit(most_in_line, room.x, usual_gap, least_gap)._scale,
                                 TileRow::fit(lines, room.y, usual_gap, least_gap)._scale);
    OutsideListPacking packing{._lines = lines,
                               ._across = TileRow::fit(most_in_line, room.x / scale, usual_gap, least_gap),
                               ._down = TileRow::fit(lines, room.y / scale, usual_gap, least_gap)};
    const float common = std::max(TileRow::least_scale, scale * std::min(packing._across._scale, packing._down._scale));
    packing._across._scale = common;
    packing._down._scale = common;
    return packing;
}

/// Larger tiles first; then wider gaps, which leave a finger more room; then fewer lines.
bool is_better(const OutsideListPacking& tried, const OutsideListPacking& best) {
    if (std::abs(tried.scale() - best.scale()) > scale_tolerance) {
        return tried.scale() > best.scale();
    }
    return std::min(tried._across._gap, tried._down._gap) > std::min(best._across._gap, best._down._gap);
}

} // namespace

OutsideListPacking OutsideListPacking::fit(int entries, Vec2 room, float usual_gap, float least_gap) {
    if (entries <= 0) {
        return {};
    }
    OutsideListPacking best = at_common_size(1, entries, room, usual_gap, least_gap);
    for (int lines = 2; lines <= entries; ++lines) {
        const OutsideListPacking tried =
            at_common_size(lines, (entries + lines - 1) / lines, room, usual_gap, least_gap);
        if (is_better(tried, best)) {
            best = tried;
        }
    }
    return best;
}

int OutsideListPacking::tiles_in_line(int entries, int line) const {
    return entries / _lines + (line < entries % _lines ? 1 : 0);
}

} // namespace tw
