/*
 * Turns feature names from data files into a set of bits and answers questions about that set. One
 * table of names serves both directions: a feature's value is its index in the table, and the same
 * value is its bit in the set. A Features object is filled once, from a list in code or from data,
 * and the queries then only test bits.
 */
#include "core/features/features.h"

#include "engine/data.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

// The order must match the enum exactly, since a name is tied to its feature by position alone.
// The length is taken from the list itself, so a forgotten name makes the table shorter instead of
// leaving an empty entry at its end.
constexpr auto feature_names = std::to_array<std::string_view>({
    "build_flavor_ardrell",
    "build_flavor_brennic",
    "build_flavor_corlo",
    "build_flavor_dusmere",
    "build_flavor_elvott",
    "build_flavor_farnle",
    "build_flavor_gessup",
    "build_flavor_hollim",
    "build_flavor_istrop",
    "build_flavor_jemmar",
    "build_flavor_kobrell",
    "build_flavor_lunnet",
    "build_flavor_mossery",
    "build_flavor_nebbin",
    "build_flavor_orrick",
    "build_flavor_pellamy",
    "feature_pellamy",
    "story_wenna",
    "build_for_sliding",
    "build_for_numbers",
    "build_with_1_level_groups",
    "solution_indication",
    "build_for_math",
    "build_for_words",
    "build_with_5_level_groups",
    "build_for_swapping",
    "tiles_with_wedges",
    "dragging_remove_from_board",
    "build_for_lines",
    "build_for_match_3",
    "build_for_dice",
    "feature_game_drawer_toss",
    "feature_multi_slide",
    "build_with_3_level_groups",
    "build_for_auto_merge",
    "build_for_auto_merge_3",
    "input_circle",
    "build_for_auto_merge_2",
    "input_single_touch_assisted",
    "outside_list",
    "feature_puzzle_infrastructure",
    "feature_count_points",
    "feature_map",
    "feature_dice_war",
    "settings_visible_tile_shape",
    "settings_visible_frame_color",
    "settings_visible_text_color",
    "settings_visible_font",
    "settings_visible_surface_texture",
    "settings_visible_dice_shape",
    "settings_visible_dice_color",
    "settings_visible_dice_dots_color",
    "settings_visible_group_style",
    "settings_game_visible_back_level",
    "settings_game_visible_level_label",
    "settings_game_visible_help",
    "settings_game_visible_touches",
    "settings_game_visible_next_level",
    "settings_game_visible_time",
    "feature_do_not_tone_down_game_background",
    "feature_add_facebook_sdk",
    "feature_add_applovin_max_sdk",
    "feature_add_adjust_sdk",
    "feature_add_ga_sdk",
    "feature_add_ferrow_suite_sdk",
    "feature_no_ads",
    "settings_visible_immovable_texture",
    "dragging_add_to_board",
    "feature_game_drawer_right_edge",
    "feature_board",
    "feature_unused_can_reuse_value_01",
    "feature_unused_can_reuse_value_02",
    "feature_camera_perspective",
    "feature_camera_orthographic",
    "build_flavor_tiltwise",
    "feature_levels_with_stars",
    "settings_game_visible_stars_and_diamond",
    "feature_difficulty",
    "feature_top_buttons_classic",
    "feature_top_buttons_minimalistic_on_sides",
    "feature_help_window",
    "settings_visible_ui_theme",
});
// Compares lengths only; two names in swapped places would still compile. The count is derived
// from the enum's last member, so a member appended after that one must also take its place in
// `feature_count`.
static_assert(feature_names.size() == feature_count);

std::size_t index_of(Feature feature) {
    return static_cast<std::size_t>(feature);
}

} // namespace

// The view points at a string literal and stays valid for the whole run. A value outside the table
// makes at() throw std::out_of_range.
std::string_view to_string(Feature feature) {
    return feature_names.at(index_of(feature));
}

// Compares whole names, with case, one after the other. An unknown or empty name gives nullopt.
std::optional<Feature> feature_from_name(std::string_view name) {
    const auto* found = std::find(feature_names.begin(), feature_names.end(), name);
    if (found == feature_names.end()) {
        return std::nullopt;
    }
    // The distance from the start is the enum value: "build_flavor_corlo" is found at index 2,
    // which is Feature::build_flavor_corlo.
    return static_cast<Feature>(found - feature_names.begin());
}

// A feature listed twice just sets the same bit again.
Features::Features(std::initializer_list<Feature> switched_on) {
    for (const Feature feature : switched_on) {
        _features.set(index_of(feature));
    }
}

// Starts with everything off, so a switch that the list does not name stays off, and an empty list
// gives a game with none.
Features Features::from_data(const Data& names) {
    Features features;
    for (const Data& name : names.items()) {
        // The temporary string lives until the lookup is done, and the result keeps no view of it.
        const std::optional<Feature> feature = feature_from_name(name.as<std::string>());
        if (!feature) {
            // Control must not come back from here, because the line below dereferences the
            // optional.
            name.fail("the name of a feature");
        }
        features._features.set(index_of(*feature));
    }
    return features;
}

bool Features::is_support(Feature feature) const {
    return _features.test(index_of(feature));
}

// An empty list gives false, as nothing in it is on.
bool Features::is_support_any(std::initializer_list<Feature> check_feature_list) const {
    return std::ranges::any_of(check_feature_list, [this](Feature feature) { return is_support(feature); });
}

// An empty list gives true, the opposite of is_support_any().
bool Features::is_support_all(std::initializer_list<Feature> check_feature_list) const {
    return std::ranges::all_of(check_feature_list, [this](Feature feature) { return is_support(feature); });
}

// The flags are spelled out here and not derived from the name table, so a feature gets one only
// through a case of its own.
std::string_view Features::feature_to_build_flag(Feature feature) {
    switch (feature) {
    case Feature::feature_puzzle_infrastructure:
        return "PUZZLE_INFRASTRUCTURE";
    case Feature::feature_add_facebook_sdk:
        return "ADD_FACEBOOK_SDK";
    case Feature::feature_add_applovin_max_sdk:
        return "ADD_APPLOVIN_MAX_SDK";
    case Feature::feature_add_adjust_sdk:
        return "ADD_ADJUST_SDK";
    case Feature::feature_add_ga_sdk:
        return "ADD_GA_SDK";
    case Feature::feature_add_ferrow_suite_sdk:
        return "ADD_FERROW_SUITE_SDK";
    default:
        return {};
    }
}

} // namespace tw
