/*
 * Checks how a cell's text becomes a tile and is written back, and what the tile then says of
 * itself. Texts go through written_tile, and the null cases pass an empty pointer to the static
 * functions, since a cell may hold no tile object at all.
 */
#include "board/written_board.h"
#include "support/scene_test.h"

namespace tw {
namespace {

using enum TileType;

TEST(TileState, ReadsAndWritesCellTexts) {
    const struct {
        std::string_view _text;
        TileType _type;
        std::string_view _value;
        // Stays at -1 for tiles that are no numbers.
        int _number = -1;
    } cases[] = {
        {"", tile_vacant},           {"!", tile_blank},
        {"border", tile_border},     {"_", tile_invisible},
        {"spawn", tile_spawn},       {"impossible", tile_impossible},
        {"×", tile_operator, "×"},   {"q", tile_letter, "q"},
        {"o", tile_letter, "o"},     {"lr", tile_line, "lr"},
        {"a1", tile_line, "a1"},     {"12", tile_number, "12", 12},
        {"5o", tile_number, "5", 5}, {"007", tile_number, "007", 7},
        {"immovable_!", tile_blank}, {"immovable_12o", tile_number, "12", 12},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected._text);
        const TileStatePtr tile = written_tile(expected._text);
        EXPECT_EQ(tile->_tile_type, expected._type);
        EXPECT_EQ(tile->_tile_value, expected._value);
        EXPECT_EQ(tile->_tile_int_value, expected._number);
        // Writing must give the original text, so "007" keeps its zeros although its number is 7.
        // An o after digits is not part of the value, but alone it is a letter.
        EXPECT_EQ(tile->serialize(), expected._text);
    }
}

TEST(TileState, UnknownTextsAreImpossibleCells) {
    for (const std::string_view text : {"A", "<", "abc", "immovable_", "12x"}) {
        EXPECT_FALSE(TileState::tile_value_is_internal(written_tile(text))) << text;
    }
    // The prefix is honoured even when nothing usable follows it.
    EXPECT_TRUE(written_tile("immovable_")->_is_immovable);
}

TEST(TileState, NumberTooLargeIsLoggedAndKeepsItsFace) {
    // Has to exist before the tile is read, in order to catch the error.
    CapturedLog log;
    const TileStatePtr tile = written_tile("99999999999");
    EXPECT_TRUE(tile->tile_value_is_number());
    // The value does not fit an int, so the number falls back to -1 while the tile still counts as
    // a number.
    EXPECT_EQ(tile->_tile_int_value, -1);
    EXPECT_EQ(log.take_errors().size(), 1U);
}

TEST(TileState, CellWithoutStateIsVacantAndInside) {
    const TileStatePtr none;
    EXPECT_TRUE(TileState::tile_value_is_vacant(none));
    EXPECT_TRUE(TileState::tile_value_is_internal(none));
    EXPECT_FALSE(TileState::can_be_moved(none));
    EXPECT_TRUE(TileState::is_equal(none, none));
    // No tile and a vacant tile both count as vacant, yet they are not equal.
    EXPECT_FALSE(TileState::is_equal(none, written_tile("")));
}

TEST(TileState, EqualityIgnoresTheOwnerButNotImmovability) {
    EXPECT_TRUE(written_tile("4")->is_equal(written_tile("4o")));
    EXPECT_FALSE(written_tile("4")->is_equal(written_tile("immovable_4")));
}

} // namespace
} // namespace tw
