/*
 * Checks the levels of a tilting-cube game and returns at once for other games. check_tilt() loads
 * the styles once and passes over levels without a template. For the rest, check_level() reads a
 * LevelLayout from the template, on which the rules for start, target, walls and loot work, and
 * leaves it to find_route() to tell whether the level can be completed.
 */
#include "content_checker/rules/rules.h"
#include "core/catalogue/all_levels.h"
#include "engine/content.h"
#include "flavours/tilt_cube/level_route.h"

#include <algorithm>

namespace tw {

namespace {

/// Whether a move could take the cube into the side of a platform.
bool has_wall(const LevelLayout& layout) {
    for (std::size_t index = 0; index < layout._platforms.size(); ++index) {
        for (const TiltDirection direction : tilt_directions) {
            const std::optional<std::size_t> next = layout.neighbour(index, direction);
            // Testing next as an optional matters, since index 0 is a valid neighbour. Only a step
            // up of exactly 1 counts: tops at 0 and 1 make a wall, tops at 0 and 2 do not.
            if (next && layout._platforms[*next]._top.y == layout._platforms[index]._top.y + 1.0F) {
                return true;
            }
        }
    }
    return false;
}

void check_loot(GameCheck& check, const CheckedLevel& level, const LevelLayout& layout) {
    // Counts platforms by loot and by whether they are hidden, so each rule below asks about one
    // combination.
    const auto count = [&layout](LootKind loot, bool is_hidden) {
        return std::ranges::count_if(layout._platforms, [=](const PlatformLayout& platform) {
            return platform._loot == loot && platform._is_hidden == is_hidden;
        });
    };
    // The number comes from the constant while the message spells it out, so a change to one needs
    // a change to the other.
    check.expect(count(LootKind::star, false) == LevelLayout::stars_needed_for_hidden_platform &&
                     count(LootKind::star, true) == 0,
                 level, "exactly three stars, none of them hidden");
    check.expect(count(LootKind::diamond, false) == 0, level, "diamonds only on hidden platforms");
    check.expect(count(LootKind::diamond, true) <= 1, level, "at most one diamond, as the result shows");
}

void check_level(GameCheck& check, const CheckedLevel& level, const Data& styles) {
    const LevelLayout layout = LevelLayout::read(*level._data._level_template);
    const PlatformLayout& start = layout._platforms[layout._start];
    check.expect(styles.has(layout._style), level, "a style that tilt.json has");
    check.expect(!start._is_hidden && start._loot == LootKind::none, level, "a start that is neither hidden nor laden");
    check.expect(!layout._platforms[layout._target]._is_hidden, level, "a target that is not hidden");
    check.expect(!has_wall(layout), level, "no platform beside another that is exactly one lower");
    check_loot(check, level, layout);
    check.expect(find_route(layout).has_value(), level, "a way to all the loot and then to the target");

    // Whole lists are compared, so a further scenario beside the tutorial fails as well. Both arms
    // name the vector type because a bare braced list cannot stand in a conditional expression.
    const std::vector<std::string> scenarios =
        level._level_id == 0 ? std::vector<std::string>{"tutorial"} : std::vector<std::string>{};
    check.expect(level._data.scenarios == scenarios, level, "the scenario tutorial in the first level, and no other");
}

} // namespace

void check_tilt(GameCheck& check) {
    if (!check.has(Feature::build_flavor_tiltwise)) {
        return;
    }
    const Data styles = Data::load(ContentFolders::of_game(check.game()._folder).require("tilt.json"))["styles"];
    for (const CheckedLevel& level : check.levels()) {
        if (level._data._level_template) {
            check_level(check, level, styles);
        }
    }
}

} // namespace tw
