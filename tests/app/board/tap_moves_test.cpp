/*
 * Plays sliding, swapping and line boards by tapping cells, and compares the board's picture
 * before and after. Cells are given as column and row counted from 1, so column 0 is the border.
 * player().tap_cell makes a move in full, while driver().tap only sends the tap, which lets a test
 * send more taps, replace the board or leave while a tile is still moving.
 */
#include "board/feedback/board_feedback.h"
#include "board/gestures/board_gestures.h"
#include "board/model/board_logical_state.h"
#include "board/mutations/mutation_system.h"
#include "core/events/vfx_events.h"
#include "core/levels/levels_manager.h"
#include "play/board_test.h"
#include "play/tap_solver.h"

namespace tw {
namespace {

using TapMoves = BoardTest;

// The gap is at {1, 1} and the tap at {3, 1}, so tiles 1 and 2 both move left and the gap ends up
// under the tap. That is one touch event, but two arrivals and two counted touches.
TEST_F(TapMoves, OneTapPushesTheWholeRunAndCountsEachTile) {
    enter("sums-slide");
    lay("| . 1 2 3 |\n| 4 5 6 7 |");
    const auto touched = count<EventTileTouched>();
    const auto arrived = count<EventTileEndMoving>();

    player().tap_cell({3, 1});
    EXPECT_EQ(picture(), "1 2 . 3 / 4 5 6 7");
    EXPECT_EQ(touches(), 2);
    EXPECT_EQ(*touched, 1);
    EXPECT_EQ(*arrived, 2);
    EXPECT_EQ(board().mutation_system()._last_moved_tile_position, IVec2(2, 1));
    expect_at_rest();
}

TEST_F(TapMoves, TapsThatCanMoveNothingDoNothing) {
    enter("sums-slide");
    lay("| . *1 2 |\n| 3 4 5 |");
    const auto refused = count<EventStop>();

    // In turn these are the starred tile, which does not move even beside the gap, a tile that
    // would have to push it, a tile in neither the row nor the column of the gap, the gap itself
    // and the border. Only one of them is answered with a stop event.
    for (const IVec2 cell : {IVec2{2, 1}, {3, 1}, {3, 2}, {1, 1}, {0, 1}}) {
        player().tap_cell(cell);
    }
    // No tap on the window is made for a cell this far out, so the gesture code is called
    // directly.
    board().gestures().tile_touched({40, -3});
    EXPECT_EQ(picture(), ". *1 2 / 3 4 5");
    EXPECT_EQ(touches(), 0);
    EXPECT_EQ(*refused, 1);
}

TEST_F(TapMoves, QuickTapsAreReplayedInTheirOrder) {
    enter("sums-slide");
    lay("| . 1 2 |\n| 3 4 5 |");
    for (const IVec2 cell : {IVec2{2, 1}, {2, 2}, {3, 2}}) {
        driver().tap(player().at(cell));
    }
    // Only the first tap has taken effect so far. The other two wait for the tile to arrive, then
    // move 4 up and 5 left, which gives "1 4 2 / 3 5 .".
    EXPECT_EQ(picture(), "1 . 2 / 3 4 5");
    driver().wait(1s);
    EXPECT_EQ(picture(), "1 4 2 / 3 5 .");
    expect_at_rest();
}

TEST_F(TapMoves, AQueuedTapOnACellThatHasEmptiedIsIgnored) {
    enter("sums-slide");
    lay("| . 1 2 |\n| 3 4 5 |");
    // The second tap moves 4 up and empties {2, 2}, so the third finds a gap there and is dropped.
    for (const IVec2 cell : {IVec2{2, 1}, {2, 2}, {2, 2}}) {
        driver().tap(player().at(cell));
    }
    driver().wait(1s);
    EXPECT_EQ(picture(), "1 4 2 / 3 . 5");
}

TEST_F(TapMoves, QueuedTapsEndWithTheirBoard) {
    enter("sums-slide");
    lay("| . 1 2 |\n| 3 4 5 |");
    for (const IVec2 cell : {IVec2{2, 1}, {2, 2}, {3, 2}}) {
        driver().tap(player().at(cell));
    }
    // The new board looks like the old one, so a leftover tap would still find a tile to move and
    // would change the picture.
    lay("| . 1 2 |\n| 3 4 5 |");
    player().tap_cell({2, 1});
    driver().wait(1s);
    EXPECT_EQ(picture(), "1 . 2 / 3 4 5");
    expect_at_rest();
}

TEST_F(TapMoves, ATileArrivesAlsoWhenTheBoardIsHiddenMeanwhile) {
    enter("sums-slide");
    lay("| . 1 2 |");
    driver().tap(player().at({2, 1}));
    board().board_show(false);
    driver().wait(1s);
    board().board_show(true);
    expect_at_rest();
}

TEST_F(TapMoves, SwapExchangesAnyTwoTilesAndASecondTapLetsGo) {
    enter("sums-swap");
    lay("| 1 2 3 |\n| 4 5 6 |");
    player().tap_cell({2, 2});
    driver().wait(1s);
    // Tapping the same tile again ends the selection. If it held, the tap on {1, 1} below would
    // already make an exchange.
    player().tap_cell({2, 2});
    player().tap_cell({0, 1});
    EXPECT_EQ(touches(), 0);

    player().tap_cell({1, 1});
    player().tap_cell({3, 2});
    EXPECT_EQ(picture(), "6 2 3 / 4 5 1");
    // The exchange takes two taps but counts as one touch.
    EXPECT_EQ(touches(), 1);
    expect_at_rest();
}

TEST_F(TapMoves, ASelectionEndsWithItsBoard) {
    enter("sums-swap");
    lay("| 1 2 3 |\n| 4 5 6 |");
    player().tap_cell({3, 2});
    lay("| 1 2 |");
    // This tap only starts a new selection. With the old one still held, it would be the second
    // half of an exchange.
    player().tap_cell({1, 1});
    EXPECT_EQ(picture(), "1 2");
}

TEST_F(TapMoves, ASolvedBoardTakesNoMoreMoves) {
    enter("sums-slide");
    lay("| 1 = . |\n| _ _ 1 |");
    // The 1 moves up into the gap and completes "1 = 1". The gap is now below it, so the next tap
    // would move it down again if the board still took moves.
    player().tap_cell({3, 2});
    ASSERT_TRUE(state()._level->_is_won);
    player().tap_cell({3, 1});
    EXPECT_EQ(picture(), "1 = 1 / _ _ .");
}

TEST_F(TapMoves, AFinishedLineHasOneColourUntilItBreaks) {
    enter("lines-swap");
    lay("| er el lr |\n| er ! el |");
    const auto look = [this](IVec2 cell) { return tile(cell).get_last_look_identifier()._look_identifier; };
    EXPECT_EQ(look({1, 1}), 0);
    EXPECT_EQ(look({2, 1}), 0);
    EXPECT_EQ(look({3, 2}), 5);

    // The piece at {2, 1} changes places with the one below it and joins {1, 2}, so these two now
    // share look 3, while {1, 1} keeps 0.
    player().tap_cell({2, 1});
    player().tap_cell({2, 2});
    EXPECT_EQ(look({1, 1}), 0);
    EXPECT_EQ(look({1, 2}), 3);
    EXPECT_EQ(look({2, 2}), 3);

    player().tap_cell({2, 2});
    player().tap_cell({3, 1});
    EXPECT_EQ(look({3, 1}), 1);
}

/// A cell may hold a state that no tile object shows.
TEST_F(TapMoves, ACellWithoutATileObjectIsLeftOutOfTheMarksAndTheLineColours) {
    enter("lines-swap");
    // One on a line that is finished, one on a line that is not.
    for (const IVec2 cell : {IVec2{2, 1}, IVec2{3, 2}}) {
        lay("| er el lr |\n| er ! el |");
        TileControl::destroy(board().board_data_tile_control_get(cell));
        // The board's entry is emptied along with the tile, so that it does not go on pointing at
        // a destroyed object.
        board()._board_data.tile_control_set(cell, nullptr);
        board().feedback().after_board_change();
        // The second call meets the marks and colours that the first one left.
        board().feedback().after_board_change();
        EXPECT_EQ(tile({1, 1}).get_last_look_identifier()._look_identifier, 0);
    }
}

TEST_F(TapMoves, ASmallPreviewAfterALargeBoardIsNeverVerified) {
    enter("lines-swap");
    LevelsManager& levels = *components()._levels_manager;
    levels.level_create(GameMode::GAME_MODE_LAST, 0, false);
    driver().step(5);
    levels.level_create(GameMode::GAME_MODE_FIRST, 0, true);
    driver().step(5);
    EXPECT_FALSE(win_by_taps(driver()));
    EXPECT_FALSE(state()._level->_is_won);
}

TEST_F(TapMoves, LeavingInMidMoveLeavesNothingBehind) {
    enter("words-swap");
    press("game/menu");
    driver().wait(5s);
    // The count is taken in the menu after a game has already been left once, so it can be
    // compared with the count after the second departure.
    const std::size_t objects = state()._live._objects;

    press("main/play_0");
    close_popups();
    const std::vector<IVec2> movable = board().board().find_all_movable_tiles();
    driver().tap(player().at(movable.front()));
    driver().tap(player().at(movable.back()));
    // The first two taps start an exchange, and this one comes while those tiles may still be
    // moving.
    driver().tap(player().at(movable[1]));
    press("game/menu");
    driver().wait(5s);
    EXPECT_FALSE(board().has_board());
    EXPECT_EQ(board()._tiles_list.size(), 0U);
    EXPECT_EQ(state()._live._objects, objects);
}

} // namespace
} // namespace tw
