#pragma once

#include "core/save/format/booster_type.h"

#include <string_view>

/// The ids of the game window's pop-ups.
namespace tw::game_popups {

inline constexpr std::string_view hint_approval = "hint_approval";
inline constexpr std::string_view hint_warning = "hint_warning";
inline constexpr std::string_view ads_error = "ads_error";
inline constexpr std::string_view remove_die = "remove_die";
inline constexpr std::string_view location_won = "location_won";
inline constexpr std::string_view location_max_strength = "location_max_strength";

/// The offer of a video ad for a booster; empty for a type that has none.
[[nodiscard]] constexpr std::string_view booster_offer(BoosterType type) {
    switch (type) {
    case BoosterType::remove_one:
        return "booster_hammer";
    case BoosterType::remove_bunch_close:
        return "booster_bomb";
    case BoosterType::remove_line:
        return "booster_rocket_h";
    case BoosterType::remove_column:
        return "booster_rocket_v";
    case BoosterType::add_one_good:
        return "booster_star";
    case BoosterType::put_one_in_right_place:
        return "booster_move_to_place";
    case BoosterType::show_possible_moves:
        return "booster_show_possible_moves";
    default:
        return {};
    }
}

} // namespace tw::game_popups
