#include "board/rules/solution_verifier.h"
#include "content_checker/rules/rules.h"

#include <fmt/core.h>

namespace tw {

namespace {

using enum Feature;

constexpr std::string_view file = "game.json";

/// The first of each pair needs the second.
constexpr std::array<std::pair<Feature, Feature>, 7> needs{{
    {tiles_with_wedges, outside_list},
    {feature_game_drawer_toss, dragging_add_to_board},
    {input_single_touch_assisted, feature_pellamy},
    {build_for_lines, solution_indication},
    {build_flavor_nebbin, feature_count_points},
    {feature_dice_war, feature_count_points},
    {feature_dice_war, feature_map},
}};

/// What answers a touch on a tile, and so cannot go with sliding or swapping by taps.
constexpr std::array other_gestures{tiles_with_wedges, dragging_remove_from_board, feature_multi_slide,
                                    input_single_touch_assisted, dragging_add_to_board};

constexpr std::array<std::pair<Feature, std::size_t>, 3> mode_counts{
    {{build_with_1_level_groups, 1}, {build_with_3_level_groups, 3}, {build_with_5_level_groups, 5}}};

void expect_not_both(GameCheck& check, Feature first, Feature second) {
    check.expect(!check.has(first) || !check.has(second), file,
                 fmt::format("{} or {}, but not both", to_string(first), to_string(second)));
}

void check_gestures(GameCheck& check) {
    expect_not_both(check, build_for_sliding, build_for_swapping);
    for (const Feature gesture : other_gestures) {
        expect_not_both(check, build_for_sliding, gesture);
        expect_not_both(check, build_for_swapping, gesture);
    }
}

void check_modes(GameCheck& check) {
    const std::size_t modes = check.game()._all_levels._levels_sequences.size();
    for (const auto& [feature, count] : mode_counts) {
        check.expect(check.has(feature) == (modes == count), file,
                     fmt::format("{} exactly when the number of modes is {}", to_string(feature), count));
    }
}

} // namespace

void check_switches(GameCheck& check) {
    check.expect(!check.has(feature_board) || solution_verifier_new(check.game()._features), file,
                 "a switch that says when the board is solved");
    check.expect(check.has(feature_camera_perspective) != check.has(feature_camera_orthographic), file,
                 "exactly one kind of camera");
    check.expect(check.has(feature_help_window), file, to_string(feature_help_window));
    for (const auto& [feature, needed] : needs) {
        check.expect(!check.has(feature) || check.has(needed), file,
                     fmt::format("{}, which {} needs", to_string(needed), to_string(feature)));
    }
    check_gestures(check);
    check_modes(check);

    // Elsewhere the level before would open shuffled, yet could not be won; and the next-level button shows only on
    // a level won before, which opens unshuffled only in a story.
    check.expect(!check.has(settings_game_visible_back_level) || check.has(feature_pellamy), file,
                 "the back-level button only in a story");
    check.expect(!check.has(settings_game_visible_next_level) || check.has(feature_pellamy), file,
                 "the next-level button only in a story");
    // A page reached by going back has no other way forward.
    check.expect(!check.has(settings_game_visible_back_level) || check.has(settings_game_visible_next_level), file,
                 "a next-level button beside the back-level one");
    check.expect(!check.game()._data.get("hint_button", false), file,
                 "no hint button, since a hint changes nothing on the board");
    // A group style overwrites the faces of the tiles.
    check.expect(!check.has(settings_visible_group_style) || check.has(build_for_match_3), file,
                 "the group-style row only in a game of groups");
}

} // namespace tw
