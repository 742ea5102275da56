#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace tw {

class Data;

/// One switch of a game. The values index the table, so members are only ever appended.
enum class Feature {
    build_flavor_ardrell,
    build_flavor_brennic,
    build_flavor_corlo,
    build_flavor_dusmere,
    build_flavor_elvott,
    build_flavor_farnle,
    build_flavor_gessup,
    build_flavor_hollim,
    build_flavor_istrop,
    build_flavor_jemmar,
    build_flavor_kobrell,
    build_flavor_lunnet,
    build_flavor_mossery,
    build_flavor_nebbin,
    build_flavor_orrick,
    build_flavor_pellamy,
    feature_pellamy,
    story_wenna,
    build_for_sliding,
    build_for_numbers,
    build_with_1_level_groups,
    solution_indication,
    build_for_math,
    build_for_words,
    build_with_5_level_groups,
    build_for_swapping,
    tiles_with_wedges,
    dragging_remove_from_board,
    build_for_lines,
    build_for_match_3,
    build_for_dice,
    feature_game_drawer_toss,
    feature_multi_slide,
    build_with_3_level_groups,
    build_for_auto_merge,
    build_for_auto_merge_3,
    input_circle,
    build_for_auto_merge_2,
    input_single_touch_assisted,
    outside_list,
    feature_puzzle_infrastructure,
    feature_count_points,
    feature_map,
    feature_dice_war,
    settings_visible_tile_shape,
    settings_visible_frame_color,
    settings_visible_text_color,
    settings_visible_font,
    settings_visible_surface_texture,
    settings_visible_dice_shape,
    settings_visible_dice_color,
    settings_visible_dice_dots_color,
    settings_visible_group_style,
    settings_game_visible_back_level,
    settings_game_visible_level_label,
    settings_game_visible_help,
    settings_game_visible_touches,
    settings_game_visible_next_level,
    settings_game_visible_time,
    feature_do_not_tone_down_game_background,
    feature_add_facebook_sdk,
    feature_add_applovin_max_sdk,
    feature_add_adjust_sdk,
    feature_add_ga_sdk,
    feature_add_ferrow_suite_sdk,
    feature_no_ads,
    settings_visible_immovable_texture,
    dragging_add_to_board,
    feature_game_drawer_right_edge,
    feature_board,
    feature_unused_can_reuse_value_01,
    feature_unused_can_reuse_value_02,
    feature_camera_perspective,
    feature_camera_orthographic,
    build_flavor_tiltwise,
    feature_levels_with_stars,
    settings_game_visible_stars_and_diamond,
    feature_difficulty,
    feature_top_buttons_classic,
    feature_top_buttons_minimalistic_on_sides,
    feature_help_window,
    settings_visible_ui_theme,
};

inline constexpr std::size_t feature_count = static_cast<std::size_t>(Feature::settings_visible_ui_theme) + 1;

/// The member's name, as data files spell it.
[[nodiscard]] std::string_view to_string(Feature feature);
[[nodiscard]] std::optional<Feature> feature_from_name(std::string_view name);

/// The switches that decide which game this is: its mechanics, controls and services. They never change while the
/// game runs.
class Features {
public:
    Features() = default;
    Features(std::initializer_list<Feature> switched_on);

    /// Reads a list of the names of the switches that are on.
    [[nodiscard]] static Features from_data(const Data& names);

    [[nodiscard]] bool is_support(Feature feature) const;
    [[nodiscard]] bool is_support_any(std::initializer_list<Feature> check_feature_list) const;
    [[nodiscard]] bool is_support_all(std::initializer_list<Feature> check_feature_list) const;

    /// Empty for a feature that has no build flag.
    [[nodiscard]] static std::string_view feature_to_build_flag(Feature feature);

private:
    std::bitset<feature_count> _features;
};

} // namespace tw
