/*
 * Finds the first thing that keeps a map from being playable and returns it as a phrase, or
 * nothing when all checks pass. Locations come before roads, because the ids gathered from them
 * are what the road ends are checked against.
 */
#include "map/map_check.h"

#include "map/records/map_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace tw {

namespace {

bool is_finite(Vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

std::optional<std::string> find_unmet_need(const UnitData& unit, int boards_amount) {
    // A current strength above the full one is accepted.
    if (unit._strength_considered_max <= 0 || unit._strength_current < 0) {
        return "a full strength above 0 and a strength of 0 or more";
    }
    if (unit._rank < 0 || unit._rank > highest_rank) {
        return fmt::format("a rank from 0 to {}", highest_rank);
    }
    // Only the upper end is checked, since a negative id marks a location without a board, such as
    // one that opens a notification instead of a battle menu.
    if (unit._board_id >= boards_amount) {
        return "a board that the first mode has";
    }
    if (!is_finite(unit._position)) {
        return "a finite position";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> find_unmet_need(const MapState& map, int boards_amount) {
    std::set<int> ids;
    for (const auto& unit : map._all_units._group) {
        // insert() reports false for an id that is already in the set, which catches duplicates.
        if (unit->_id < 0 || !ids.insert(unit->_id).second) {
            return fmt::format("an id of its own, 0 or more, for location {}", unit->_id);
        }
        if (const auto need = find_unmet_need(*unit, boards_amount)) {
            return fmt::format("{} for location {}", *need, unit->_id);
        }
    }
    if (std::ranges::none_of(map._all_units._group, &UnitData::_is_start)) {
        return "a home";
    }
    if (map._all_roads_data.empty()) {
        return "roads";
    }
    for (const auto& road : map._all_roads_data) {
        const int small = road->_edge_id_small;
        const int large = road->_edge_id_large;
        // The smaller id must come first, so 5-2 is refused, and so is 3-3, a road from a location
        // to itself.
        if (small >= large || !ids.contains(small) || !ids.contains(large)) {
            return fmt::format("two known locations, in order, at the ends of road {}-{}", small, large);
        }
        if (!std::ranges::all_of(road->_points_on_spline_in_reference_to_small_list, is_finite)) {
            return fmt::format("finite points on road {}-{}", small, large);
        }
    }
    return std::nullopt;
}

} // namespace tw
