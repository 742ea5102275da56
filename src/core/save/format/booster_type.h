#pragma once

#include <string_view>

namespace tw {

/// The values are saved, and are those of the boosters' tiles.
enum class BoosterType : int {
    not_defined = -1,
    remove_one,
    remove_bunch_close,
    remove_line,
    remove_column,
    add_one_good,
    put_one_in_right_place,
    double_points,
    show_possible_moves,
};

class Data;

/// The member's name, as analytics events and data files spell it.
[[nodiscard]] std::string_view to_string(BoosterType type);
/// Reads a member's name.
[[nodiscard]] BoosterType read_booster_type(const Data& name);

} // namespace tw
