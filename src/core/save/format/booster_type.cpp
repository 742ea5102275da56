/*
 * Converts boosters to names and back through one table, whose index is the enum's value.
 */
#include "core/save/format/booster_type.h"

#include "engine/data.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

// The order must follow the enum from 0 upwards, or names would map to other boosters.
constexpr auto booster_names =
    std::to_array<std::string_view>({"remove_one", "remove_bunch_close", "remove_line", "remove_column", "add_one_good",
                                     "put_one_in_right_place", "double_points", "show_possible_moves"});

} // namespace

std::string_view to_string(BoosterType type) {
    // -1 becomes a huge unsigned index, so one comparison rejects negative and too large values.
    const auto index = static_cast<std::size_t>(type);
    return index < booster_names.size() ? booster_names[index] : "not_defined";
}

BoosterType read_booster_type(const Data& name) {
    const auto* found = std::find(booster_names.begin(), booster_names.end(), name.as<std::string>());
    if (found == booster_names.end()) {
        name.fail("the name of a booster");
    }
    return static_cast<BoosterType>(found - booster_names.begin());
}

} // namespace tw
