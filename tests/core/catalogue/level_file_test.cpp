/*
 * Covers the reading of level files, from grids, info lines and chapters to error positions, and
 * then the definitions of the shipped games. A board level is parsed into framed cells, whereas a
 * flavour level keeps its text for a later reader.
 */
#include "core/catalogue/game_definition.h"
#include "core/catalogue/level_file.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;

TEST(LevelFile, ReadsGridsInfoAndChapters) {
    // Mixes both kinds of line ending and leaves out the last one, so neither may leak into a
    // value or lose a row. The indented line continues `text` after a space, the written \n
    // becomes a line break, and the repeated key adds a second value.
    const LevelFile file = parse_level_file("# A comment\r\n"
                                            "chapter One\r\n"
                                            "level 1\r\n"
                                            "text: first\n"
                                            "    second\\nthird\n"
                                            "text: again\n"
                                            "scenarios: tutorial other\n"
                                            "| *4 . |\r\n"
                                            "|  @ × |\n"
                                            "level\n| 1 |\n"
                                            "chapter Two words\nlevel\n| 2 |",
                                            "a.txt", LevelKind::board);
    ASSERT_EQ(file._sequence._levels_data.size(), 3U);
    const LevelData& level = file._sequence._levels_data.front();
    const BoardDataForLevel& board = *level.board_data;
    EXPECT_EQ(level._source, "a.txt:3");
    EXPECT_THAT(level.scenarios, ElementsAre("tutorial", "other"));
    // `get_cell` takes the row first, unlike `board_get_tile`. The frame turns the 2 by 2 grid
    // into 4 by 4, so indexes run from 0 to 3 and column 4 throws.
    EXPECT_THAT((std::array{board.get_cell(1, 0), board.get_cell(1, 1), board.get_cell(1, 2), board.get_cell(2, 1),
                            board.get_cell(2, 2), board.get_cell(3, 3)}),
                ElementsAre("border", "immovable_4", "", "spawn", "×", "border"));
    EXPECT_THROW((void)board.get_cell(1, 4), std::out_of_range);
    EXPECT_THAT(board.info_get_all_values_by_key("text"), ElementsAre("first second\nthird", "again"));
    // Keys are case-sensitive, and a key that is not there gives a null pointer.
    EXPECT_EQ(board.info_get_first_by_key("Text"), nullptr);

    EXPECT_EQ(file._chapters._chapter_info_list.at(1)._title, "Two words");
    // Levels are counted from 0 across the file: chapter One holds 0 and 1, chapter Two holds 2,
    // and 3 is past the end.
    EXPECT_EQ(file._chapters.find_chapter_by_level(1), 0);
    EXPECT_EQ(file._chapters.find_chapter_by_level(2), 1);
    EXPECT_EQ(file._chapters.find_chapter_by_level(3), -1);
}

TEST(LevelFile, KeepsAFlavourLevelAsWritten) {
    const LevelFile file =
        parse_level_file("\nlevel 1\nstart: 2 3\nany ## thing\nlevel 2\n", "a.txt", LevelKind::flavour);
    const LevelTemplate& level = *file._sequence._levels_data.front()._level_template;
    EXPECT_EQ(level._text, "start: 2 3\nany ## thing\n");
    EXPECT_EQ(level._first_line, 3);
    EXPECT_THAT(level.info_get_all_values_by_key("start"), ElementsAre("2 3"));
}

TEST(LevelFile, ErrorsNameTheFileAndLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"| 1 |", "a.txt:1: expected a line that starts with `level`"},
        {"level\n| 1 2 |\n| 3 |", "a.txt:3: expected 2 cells"},
        {"level\n| 1 2", "a.txt:2: expected a bar"},
        {"level\n|", "a.txt:2: expected a bar"},
        {"level\n1 2", "a.txt:2: expected a row"},
        {"\nlevel\n\nlevel\n| 1 |", "a.txt:2: expected rows"},
        {"level\n| 1 |\nchapter Empty", "a.txt:3: expected a level in the chapter"},
        {"# Nothing", "a.txt:1: expected at least one level"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { (void)parse_level_file(text, "a.txt", LevelKind::board); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(std::string{message})));
    }
}

TEST(GameDefinition, EachShippedGameHasItsOwnTitleAndSeed) {
    std::set<std::string> titles;
    std::set<int> seeds;
    for (const GameListing& listing : list_games(games_folder())) {
        const GameDefinition game = load_game_definition(listing._folder / "");
        EXPECT_EQ(game._name, listing._folder.filename());
        // `insert` reports false for a value already in the set, so the second game to use a title
        // or seed is the one named.
        EXPECT_TRUE(titles.insert(game._title).second) << game._name;
        EXPECT_TRUE(seeds.insert(game._unique_seed_for_flavor).second) << game._name;
    }
    // Without a lower limit, an empty list of games would skip the loop and pass.
    EXPECT_GE(titles.size(), 18U);
}

} // namespace
} // namespace tw
