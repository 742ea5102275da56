/*
 * Tests a word board where a touched letter flies to a cell by itself and a booster puts letters
 * right one at a time. SetUp lays out a crossword with its letters outside the board; the tests
 * then touch or boost and compare the picture, in which a slash parts the rows, a dot is an empty
 * cell and an underscore lies outside the words. Waiting a second lets a flight end, while a few
 * steps leave the letter in the air.
 */
#include "board/drawer/boosters.h"
#include "board/model/board_logical_state.h"
#include "core/catalogue/level_file.h"
#include "play/board_test.h"
#include "ui/game/ui_controller_game.h"

#include <algorithm>

namespace tw {
namespace {

/// A small crossword with every letter outside: "cat" across, and "cow" down.
class Glide : public BoardTest {
protected:
    void SetUp() override {
        enter("story");
        driver().wait(8s);
        board().board_create(_crossword, GameMode::SlidingLineOne, 0, false);
        const auto is_letter = [](const TileState& state) { return state.tile_value_is_letter(); };
        for (const IVec2 cell : board().board().find_all_tiles_by_characteristic(is_letter)) {
            board().board().board_get_tile(cell)->_is_immovable = false;
            TileControl& fixed = tile(cell);
            board().tile_logical_update_from_inside_to_outside(fixed);
            // Ten rows below its own cell, so c of {1, 1} gets the place of {1, 11} and no two
            // letters share one.
            fixed.position_in_outside_list_set(position_in_board_to_local_position(cell + IVec2{0, 10}));
        }
    }

    // The value must belong to a tile of the board, inside or outside, because the search result
    // is dereferenced directly. With equal values the first tile in the list is taken.
    [[nodiscard]] TileControl& letter(std::string_view value) const {
        const auto has_value = [value](const TileControl* tile) {
            return tile->get_state_for_read_only()->_tile_value == value;
        };
        return **std::ranges::find_if(board()._tiles_list, has_value);
    }

    void touch(std::string_view value) const {
        letter(value).OnTouchDown();
        driver().wait(1s);
    }

    /// Answers how often it called back.
    [[nodiscard]] int boost() const {
        int calls = 0;
        board().put_one_in_right_place([&calls] { ++calls; });
        driver().wait(1s);
        return calls;
    }

    BoardDataForLevel _crossword = parse_board("words_amount: 2\n| c a t |\n| o _ _ |\n| w _ _ |");
};

TEST_F(Glide, ALetterTakesTheFirstGapOfItsWordAndScoresOnceOnItsOwnCell) {
    touch("t");
    touch("o");
    EXPECT_EQ(picture(), ". t . / o _ _ / . _ _");
    // The point is for o, on its own cell; t stands on the cell of a and earns nothing yet.
    EXPECT_EQ(points(), 1);

    touch("o");
    EXPECT_EQ(letter("o").node().local_position(), letter("o").position_in_outside_list());
    // Placing o a second time adds no point, so c brings the total to 2 and not to 3.
    touch("o");
    touch("c");
    EXPECT_EQ(picture(), "c t . / o _ _ / . _ _");
    EXPECT_EQ(points(), 2);
    expect_at_rest();
}

TEST_F(Glide, AFlyingLetterTakesNoTouch) {
    letter("a").OnTouchDown();
    driver().step(5);
    touch("a");
    EXPECT_EQ(picture(), ". a . / . _ _ / . _ _");
    EXPECT_EQ(touches(), 1);
}

TEST_F(Glide, ATakenCrossingIsRefused) {
    put({1, 1}, "x");
    touch("c");
    // Though gaps are free beside the crossing, c does not turn to them, and it gives up its touch
    // lock so that it can be touched again.
    EXPECT_EQ(picture(), "x . . / . _ _ / . _ _");
    EXPECT_FALSE(letter("c").lock_for_touch_is_locked());
    expect_at_rest();
}

TEST_F(Glide, TheBoosterSortsOutAFullBoardLetterByLetter) {
    for (const char* value : {"c", "t", "a", "o", "w"}) {
        touch(value);
    }
    ASSERT_EQ(picture(), "c t a / o _ _ / w _ _");
    EXPECT_EQ(boost(), 1);
    // The booster moved t to the third cell, where a stood, and a left the board. The second call
    // brings a back to the gap, which wins.
    EXPECT_EQ(picture(), "c . t / o _ _ / w _ _");
    expect_at_rest();
    EXPECT_EQ(boost(), 1);
    EXPECT_TRUE(state()._level->_is_won);
}

TEST_F(Glide, TheBoosterCallsBackAlsoWithNothingToMove) {
    board().board_create(_crossword, GameMode::SlidingLineOne, 0, true);
    EXPECT_EQ(boost(), 1);
    board().board_clean();
    EXPECT_EQ(boost(), 1);
}

TEST_F(Glide, TheWandIsPaidForOnlyWhenALetterMoves) {
    constexpr BoosterType wand = BoosterType::put_one_in_right_place;
    // Four of the five letters go home here, which leaves one for the first press below.
    for (int letter = 0; letter < 4; ++letter) {
        static_cast<void>(boost());
    }
    Boosters& stock = *components()._booster;
    // Passes the difference that brings the stock to 5. The cast to int lets it be negative: 7 in
    // stock gives -2.
    stock.update(wand, 5 - static_cast<int>(stock.find_booster_data(wand)->_amount), 0s);
    // The second press comes while the last letter flies, before the board can be found solved.
    components()._ui_controller_game->button_game_drawer_add_booster(wand);
    components()._ui_controller_game->button_game_drawer_add_booster(wand);
    EXPECT_EQ(stock.find_booster_data(wand)->_amount, 4U);
    EXPECT_FALSE(board().put_one_in_right_place({}));
}

TEST_F(Glide, ARestartInMidFlightIsClean) {
    letter("c").OnTouchDown();
    driver().step(5);
    restart();
    driver().wait(1s);
    expect_at_rest();
}

} // namespace
} // namespace tw
