/*
 * Holds the progress settings of a game against its switches. suitable_for() derives the one
 * formula and the boosters that are expected, and check_progress() compares the loaded definition
 * with them, then looks at the picture of each prize. Schedules are examined only where there is a
 * formula, since has_levels stands for that throughout.
 */
#include "content_checker/rules/rules.h"
#include "core/catalogue/progress_definition.h"

#include <fmt/core.h>

#include <algorithm>

namespace tw {

namespace {

constexpr std::string_view file = "progress.json";

/// What suits a kind of game: the formula that fits its points, and the boosters that do something in it.
struct Suitable {
    UserLevelProgressCalculationType _formula = UserLevelProgressCalculationType::none;
    std::string_view _formula_name = "none";
    std::vector<BoosterType> _boosters;
};

// The first matching switch decides, in the order written. A game with none of them gets the
// defaults: no formula and no boosters.
Suitable suitable_for(const GameCheck& check) {
    using enum BoosterType;
    using enum UserLevelProgressCalculationType;
    if (check.has(Feature::build_for_dice)) {
        const std::vector boosters{remove_one, remove_bunch_close, remove_line, remove_column, add_one_good};
        return check.has(Feature::feature_dice_war) ? Suitable{dice_war, "dice_war", boosters}
                                                    : Suitable{dice_regular, "dice_regular", boosters};
    }
    if (check.has(Feature::feature_pellamy)) {
        return {crossword, "crossword", {put_one_in_right_place}};
    }
    if (check.has(Feature::build_flavor_tiltwise)) {
        // The formula stays at none, so check_progress() wants this booster in the bank but no
        // _prizes_max_per_level above 0.
        return {._boosters = {show_possible_moves}};
    }
    return {};
}

void check_offer(GameCheck& check, const std::vector<PrizeTemplate>& prizes, const std::vector<BoosterType>& suitable) {
    std::string names;
    for (const BoosterType type : suitable) {
        names.append(names.empty() ? "" : ", ").append(to_string(type));
    }
    // The order in the file is free, but a missing, extra or repeated booster fails.
    check.expect(std::ranges::is_permutation(prizes, suitable, {}, &PrizeTemplate::_booster_type), file,
                 fmt::format("exactly the boosters [{}]", names));
}

void check_schedule(GameCheck& check, const PrizeTemplate& prize) {
    // The sign of the frequency is ignored: -5 gives a period of 5, for which offsets 0 to 4 pass
    // and 5 fails. With a period of 0 the offset must reach the start level and at least 1, so a
    // start level of 3 passes with offset 3 and fails with 2.
    const int period = std::abs(prize._appearance_frequency);
    const bool ever_qualifies = period == 0 ? prize._appearance_offset >= std::max(prize._appearance_start_level, 1)
                                            : prize._appearance_offset >= 0 && prize._appearance_offset < period;
    check.expect(ever_qualifies, file, fmt::format("a level on which {} is a prize", to_string(prize._booster_type)));
}

} // namespace

void check_progress(GameCheck& check) {
    const ContentFolders content = ContentFolders::of_game(check.game()._folder);
    const ProgressDefinition progress = load_progress_definition(content);
    const std::vector<PrizeTemplate>& prizes = progress._prizes_bank._prizes_templates_list;
    const bool has_levels = progress._calculation_type != UserLevelProgressCalculationType::none;

    const Suitable suitable = suitable_for(check);
    check.expect(progress._calculation_type == suitable._formula, file,
                 fmt::format("the formula {}", suitable._formula_name));
    check_offer(check, prizes, suitable._boosters);
    // Comparing two truths covers both directions: prizes without a formula fail, and so does a
    // formula without prizes.
    check.expect(has_levels == (progress._prizes_max_per_level > 0), file, "prizes exactly when there is a formula");
    check.expect(progress._prizes_max_per_level <= most_prizes_per_level, file,
                 fmt::format("at most {} prizes a level", most_prizes_per_level));
    check.expect(content.find("achievements.json").has_value() == !prizes.empty(), "achievements.json",
                 "this page exactly where there are boosters to earn");
    for (const PrizeTemplate& prize : prizes) {
        check.expect(content.find(prize._icon).has_value(), file, "the picture " + prize._icon);
        if (has_levels) {
            check_schedule(check, prize);
        }
    }
}

} // namespace tw
