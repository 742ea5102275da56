/*
 * Checks the rules for tilt levels with boards of a single row. `faults_of` puts the row under a
 * valid level header in a shipped game and returns what the checker finds, so a finding can be
 * traced to the row.
 */
#include "content_checker/rules/rules.h"
#include "core/catalogue/game_definition.h"
#include "core/catalogue/level_file.h"
#include "engine/content.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace tw {

namespace {

std::vector<std::string> faults_of(const std::string& rows) {
    const CapturedLog log;
    GameDefinition game = load_game_definition(games_folder() / "tilt");
    const std::string level = "level\nstyle: meadow\ncamera: south_west\nscenarios: tutorial\n" + rows;
    // Flavour levels are kept as plain text when parsed, so a bad cell such as `0x` shows up in
    // the checker's findings instead of stopping the parse.
    game._all_levels._levels_sequences = {parse_level_file(level, "bad.txt", LevelKind::flavour)._sequence};
    return check_game(game);
}

TEST(TiltRules, NameWhatIsWrongWithALevel) {
    const std::pair<std::string, std::string> cases[] = {
        {"| 0c 0s 0s 0s . 0t |", "a way to all the loot"},
        {"| 0c 0s 0s 0t 0s |", "a way to all the loot"},
        {"| 0c 0s 0s 2s 0t |", "a way to all the loot"},
        {"| 0t 0s 0h 0c 0s 0s |", "a way to all the loot"},
        {"| 1c 0s 0s 0s 0t |", "exactly one lower"},
        {"| 0c 0s 0s 0t |", "exactly three stars"},
        {"| 0c 0s 0s 0s 0d 0t |", "diamonds only on hidden platforms"},
        {"| 0c 0s 0s 0s |", "bad.txt:1: expected exactly one cube and one target"},
        {"| 0c 0x 0t |", "bad.txt:5: expected `.`, or a height"},
    };
    for (const auto& [rows, expected] : cases) {
        EXPECT_THAT(faults_of(rows), testing::Contains(testing::HasSubstr(expected))) << rows;
    }
}

TEST(TiltRules, AcceptAWayThatNeedsAFallAndAHiddenBridge) {
    // Only complaints about the way are ruled out here; other findings would not fail the test.
    EXPECT_THAT(faults_of("| 0s 2c 2s 0s 0hd 0t |"), testing::Not(testing::Contains(testing::HasSubstr("a way"))));
}

} // namespace

} // namespace tw
