/*
 * Feeds faulty games to the content checker and looks for the message that each fault should
 * produce. A test loads a shipped game, then swaps in bad levels, switches or a folder with a bad
 * page, and calls `check_game`, which returns its findings as a list of strings. The tests look
 * for parts of messages and ignore extra findings, so one bad game can serve for many rules.
 */
#include "content_checker/rules/rules.h"
#include "core/catalogue/level_file.h"
#include "platform/files.h"
#include "support/scene_test.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::Contains;
using testing::HasSubstr;

// `_lines` is what follows the `level` line, so it may hold info lines before the grid.
// `_expected` is matched as the text right after "expected", and may stop before the message ends.
struct BadLevel {
    std::string_view _game;
    std::string_view _lines;
    std::string_view _expected;
};

// Some of these boards satisfy the verifier and still break a content rule: 7 / 2 = 3 counts as
// solved because the remainder is dropped, yet a shipped board needs an exact division. An
// asterisk marks an immovable tile, as in `*c`.
const BadLevel bad_levels[] = {
    {"numbers", "| 1 1 |\n| 2 . |", "a number that no other tile has"},
    {"numbers", "| 1 . |\n| 2 . |", "exactly one vacancy"},
    {"sums-swap", "| 1 + 1 = 3 |", "a board that is written solved"},
    {"sums-swap", "| 7 / 2 = 3 |", "an exact division in row 1"},
    {"sums-swap", "| 7 / 0 = 0 |", "an exact division in row 1"},
    {"sums-swap", "| 1 = 1 < |", "a number or one of + - × / = in row 1, column 4"},
    {"sums-swap", "| 1 *= 1 |", "a board that starts unsolved"},
    {"sums-swap", "| 1 2 3 4 5 = 1 2 3 4 5 |", "a board that fits the screen"},
    {"sums-slide", "| 1 *= 1 |\n| . *! ! |", "a vacancy that every movable tile can reach"},
    {"words-swap", "| x q z |", "a board that is written solved"},
    {"words-place", "| g o |", "more than 2 tiles"},
    {"words-place", "| *c a t |", "no immovable tile"},
    // The board alone would fit; the tiles placed from below it would not.
    {"words-place",
     "| c o d e |\n| s h i p |\n| c r a b |\n| w a v e |\n| c o v e |\n| s a n d |\n"
     "| r e e f |\n| t i d e |\n| s a i l |\n| f o a m |\n| g u l l |\n| k e e l |",
     "a board that fits the screen"},
    {"lines-swap", "| rd ld |\n| ru lu |", "a board that is written solved"},
    {"lines-swap", "| er el xx |", "a line piece"},
    {"groups-swap", "| 8 8 8 1 1 1 |", "a number below 8"},
    {"sevens", "| . . . |", "12 vacant cells"},
    {"sevens", "| . . 3 |", "a board that is written empty"},
    {"dice-duel", "| . . . |", "spawn cells exactly where"},
    {"dice-duel", "| . . . |\n| . @ . |\n| . . . |", "the spawn cell in row 2, column 2"},
    {"story", "| g o _ a |", "no lone letter"},
    {"story", "| g o ! |", "only letters and holes"},
    {"story", "words_amount: 2\n| g o |", "words_amount: 1"},
    {"story", "word_00: go\nword_position_00: 0,0\nword_direction_00: h\n| g o |", "word 00 to stand in the grid"},
    {"story", "text: We #00#go#.\nword_00: go\n| g o |", "no space before #00#go#"},
    {"story", "text: We#01#go#.\nword_00: go\n| g o |", "no mark in the text but"},
    {"story", "text: 1\\n2\\n3\\n4\\n5\\n6\\n7\\n8\\n9\n| g o |", "a text of at most"},
};

/// A shipped game with these levels in place of its first mode.
GameDefinition game_with(std::string_view name, const std::string& levels) {
    GameDefinition game = load_game_definition(games_folder() / name);
    // Assigning a list with one element leaves the game with a single mode, so findings about the
    // shipped levels cannot mix with those about the bad ones.
    game._all_levels._levels_sequences = {parse_level_file(levels, "bad.txt", LevelKind::board)._sequence};
    return game;
}

// GoogleTest builds a new fixture for each test, so the log is captured from before the test body
// starts until after it ends.
class ContentRules : public testing::Test {
    CapturedLog _log;
};

TEST_F(ContentRules, NameTheFileAndLevelOfABadBoard) {
    for (const auto& [game, lines, expected] : bad_levels) {
        EXPECT_THAT(check_game(game_with(game, fmt::format("\nlevel\n{}", lines))),
                    Contains(HasSubstr(fmt::format("bad.txt:2: level 1: expected {}", expected))));
    }
}

TEST_F(ContentRules, FindRepeatedLevelsAndModesThatDoNotGrow) {
    GameDefinition game = game_with("words-swap", "level\n| d o g |");
    // The copy serves two rules at once: mode 2 repeats the board at bad.txt:1, and its board is
    // no larger than that of mode 1.
    game._all_levels._levels_sequences.push_back(game._all_levels._levels_sequences.front());
    const std::vector<std::string> faults = check_game(game);
    EXPECT_THAT(faults, Contains(HasSubstr("a board that differs from the one at bad.txt:1")));
    EXPECT_THAT(faults, Contains(HasSubstr("larger boards in mode 2")));
}

TEST_F(ContentRules, FindSwitchesThatDoNotGoTogether) {
    using enum Feature;
    GameDefinition game = game_with("words-swap", "level\n| d o g |");
    // Replaces the whole set of switches, so those that the shipped game relied on, such as the
    // one that says when the board is solved, are missing as well as the new ones clashing.
    game._features = {feature_board, build_for_sliding, tiles_with_wedges, settings_visible_group_style,
                      settings_game_visible_back_level};
    game._default_difficulty = 0.1F;
    game._data = Data::parse(R"({"hint_button": true})", "game.json");
    const std::vector<std::string> faults = check_game(game);
    for (const std::string_view expected :
         {"a switch that says when the board is solved", "exactly one kind of camera", "outside_list, which",
          "build_for_sliding or tiles_with_wedges", "build_with_1_level_groups", "the group-style row",
          "no hint button", "a default difficulty of 0.18", "the back-level button only in a story",
          "a next-level button beside the back-level one"}) {
        EXPECT_THAT(faults, Contains(HasSubstr(fmt::format("game.json: expected {}", expected))));
    }
}

TEST_F(ContentRules, FindAMapThatCannotBePlayedThrough) {
    const TemporaryFolder folder;
    // Each location breaks rules of its own. Location 0 is a home with strength 5 of 100, location
    // 1 has a full strength of only 20, and location 2 has no board and no road. No class is
    // defined, so the class `hut` has no picture. The place at x = 9 counts as outside although
    // the map is 10 wide.
    replace_file(folder.path() / "map.json", R"({"size": [10, 10], "classes": {}, "roads": [{"between": [0, 1]}],
        "locations": [{"id": 0, "name": "A", "class": "hut", "at": [0, 0], "strength": 5, "full": 100, "home": true},
                      {"id": 1, "name": "B", "class": "hut", "at": [2, 0], "strength": 5, "full": 20, "board": 0},
                      {"id": 2, "name": "C", "class": "hut", "at": [9, 0], "strength": 5, "full": 100}]})");
    GameDefinition game = load_game_definition(games_folder() / "conquest");
    // The folder is changed only after loading, because the temporary one holds nothing but the
    // bad map. The game keeps its shipped definition, and the checker reads the map from here.
    game._folder = folder.path();
    const std::vector<std::string> faults = check_game(game);
    for (const std::string_view expected :
         {"a class with a picture for location 0", "a full strength of 100 or more for location 1",
          "a board for location 2", "a place inside the map for location 2", "a home at full strength", "a capital",
          "roads from the home to every location", "locations centred on x = 0"}) {
        EXPECT_THAT(faults, Contains(HasSubstr(fmt::format("map.json: expected {}", expected))));
    }
}

TEST_F(ContentRules, FindProgressThatDoesNotSuitTheGame) {
    const TemporaryFolder folder;
    // Six prizes exceed the limit of five by one. The booster is of a kind this game does not use,
    // and with an offset as large as its frequency it never falls due as a prize.
    replace_file(folder.path() / "progress.json", R"({"formula": "original", "prizes_max_per_level": 6, "boosters": [
        {"type": "remove_one", "stock": 1, "amount_rewarded": 1, "frequency": 2, "offset": 2}]})");
    GameDefinition game = load_game_definition(games_folder() / "story");
    game._folder = folder.path();
    const std::vector<std::string> faults = check_game(game);
    for (const std::string_view expected : {"the formula crossword", "exactly the boosters [put_one_in_right_place]",
                                            "at most 5 prizes", "a level on which remove_one is a prize"}) {
        EXPECT_THAT(faults, Contains(HasSubstr(fmt::format("progress.json: expected {}", expected))));
    }
    // The temporary folder has no achievements page, so this finding comes from the missing file
    // and not from the progress above.
    EXPECT_THAT(faults, Contains(HasSubstr("achievements.json: expected this page")));
}

TEST_F(ContentRules, FindTooFewInterfaceThemes) {
    const TemporaryFolder folder;
    // Two empty themes are one short of the three required.
    replace_file(folder.path() / "ui" / "themes.json", "[{}, {}]");
    GameDefinition game = load_game_definition(games_folder() / "numbers");
    game._folder = folder.path();
    EXPECT_THAT(check_game(game), Contains(HasSubstr("themes.json: expected 3 interface themes")));
}

} // namespace
} // namespace tw
