/*
 * Checks how a board copies itself, bounds its cells, finds the tiles that slide together, and
 * shuffles. Boards are written as text, with semicolons between rows, a dot for a vacancy, an
 * underscore for a hole and a star before a fixed tile. Shuffled boards are turned back into text,
 * so a test can compare the faces directly. The written cells start at {1, 1}, inside a frame.
 */
#include "board/rules/shuffling_assessment.h"
#include "board/written_board.h"
#include "engine/random.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

std::optional<TileRun> run_from(const BoardLogicalState& board, IVec2 cell) {
    return board.tile_check_can_move_multiple_horizontally_or_vertically_and_get_movable_tiles(cell);
}

TEST(BoardLogicalState, CopySharesTheTilesButHasNoSpawnMarks) {
    const BoardLogicalState board = written_board("1 *spawn; @ _");
    EXPECT_EQ(board.spawn_list_get(), (Cells{{2, 1}, {1, 2}}));
    EXPECT_EQ(board.board_get_tile(2, 1)->serialize(), "");

    const BoardLogicalState copy = board; // NOLINT(performance-unnecessary-copy-initialization)
    // Compares pointers: both boards hold the same tile objects, so changing a tile in place shows
    // in both. The spawn marks stay behind with the original.
    EXPECT_EQ(copy.board_get_tile(1, 1), board.board_get_tile(1, 1));
    EXPECT_FALSE(copy.spawn_get(1, 2));
    EXPECT_TRUE(copy.spawn_list_get().empty());
}

TEST(BoardLogicalState, InsideIsThePlayingAreaWithItsEmptiedCells) {
    BoardLogicalState board = written_board("1 2; 3 _");
    // A cell without a tile object still belongs to the playing area and can be found as a
    // neighbour.
    board.board_set_tile({1, 1}, nullptr);
    EXPECT_TRUE(board.is_inside_board(IVec2{1, 1}));
    for (const IVec2& outside : Cells{{0, 1}, {2, 2}, {-1, -1}, {4, 1}}) {
        EXPECT_FALSE(board.is_inside_board(outside));
    }
    EXPECT_EQ(board.board_get_neighboring_tile_position_if_on_board({2, 1}, MoveDirection::left), (IVec2{1, 1}));
    EXPECT_FALSE(board.board_get_neighboring_tile_position_if_on_board({2, 1}, MoveDirection::stay));
    // The index leaves out the frame: (2 - 1) * 2 + (1 - 1) = 2.
    EXPECT_EQ(board.convert_internal_indexes_2d_to_1d({1, 2}), 2);
    EXPECT_THROW((void)board.board_get_tile(4, 0), std::out_of_range);
}

TEST(BoardLogicalState, RunGoesFromTheVacancyBackToTheTouchedTile) {
    BoardLogicalState board = written_board(". 1 2 3 .");
    // Vacancies lie on both sides, and left is chosen although the right one is nearer. The tiles
    // are listed from the vacancy to the touched tile, the order in which they can move up.
    EXPECT_EQ(run_from(board, {4, 1})->_move_direction, MoveDirection::left);
    EXPECT_EQ(run_from(board, {4, 1})->_tiles, (Cells{{2, 1}, {3, 1}, {4, 1}}));

    board.board_set_tile({3, 1}, nullptr);
    // The emptied cell does not end the run; it is only left out of the list.
    EXPECT_EQ(run_from(board, {4, 1})->_tiles, (Cells{{2, 1}, {4, 1}}));

    // The fixed 1 blocks the way left, so the vacancy below is used. In the next two lines a hole
    // blocks the way, and a fixed tile cannot be moved itself.
    EXPECT_EQ(run_from(written_board(". *1 2; _ _ ."), {3, 1})->_move_direction, MoveDirection::down);
    EXPECT_FALSE(run_from(written_board(". _ 2"), {3, 1}));
    EXPECT_FALSE(run_from(written_board(". *2"), {2, 1}));
}

TEST(BoardShuffles, SlidesRepeatWithTheirSeedAndLeaveFixedTiles) {
    const auto shuffled = [](int seed) {
        Random random;
        BoardLogicalState board = written_board("1 2 3 4; 5 *6 7 8; 9 10 11 .");
        board.shuffle_with_slides(200, seed, random);
        EXPECT_EQ(board.board_get_tile(2, 2)->_tile_value, "6");
        for (const IVec2& cell : board.all_positions()) {
            // A slide must also update the position that the tile stores.
            EXPECT_EQ(board.board_get_tile(cell)->_tile_position, cell);
        }
        return faces_of(board);
    };
    EXPECT_EQ(shuffled(7), shuffled(7));
    EXPECT_NE(shuffled(7), shuffled(8));
}

TEST(BoardShuffles, StuckVacancyCostsOneStepAndDropsOut) {
    Random random;
    for (int seed = 0; seed < 8; ++seed) {
        BoardLogicalState board = written_board(". *1 2 .");
        board.shuffle_with_slides(40, seed, random);
        // The vacancy beside the fixed 1 uses up one of the 40 steps. The other 39 push the 2 to
        // and fro, and an odd number leaves it in the last cell whatever the seed.
        EXPECT_EQ(faces_of(board), ". 1 . 2");
    }
}

TEST(BoardShuffles, EverySwapExchangesTwoDifferentMovableTiles) {
    Random random;
    for (int seed = 0; seed < 8; ++seed) {
        BoardLogicalState board = written_board("1 *2 3 .");
        board.shuffle_with_swaps(3, seed, random);
        // Only 1 and 3 can move, so an odd number of swaps leaves them exchanged.
        EXPECT_EQ(faces_of(board), "3 2 1 .");
    }
    BoardLogicalState fixed = written_board("*1 *2");
    // With nothing to swap, the shuffle has to end and leave the board alone.
    fixed.shuffle_with_swaps(3, 0, random);
    EXPECT_EQ(faces_of(fixed), "1 2");
}

TEST(BoardShuffles, ScoresGoByFaces) {
    const BoardLogicalState solved = written_board("1 2; 3 .");
    const BoardLogicalState shuffled = written_board(". 2; 3 1");
    // The 1 went one column and one row away, a distance of 2, but it is one misplaced tile. The
    // vacancy that moved is not counted.
    EXPECT_EQ(BoardShufflingAssessmentManhattanDistance{}.score_get(solved, shuffled), 2);
    EXPECT_EQ(BoardShufflingAssessmentNotInPlace{}.score_get(solved, shuffled), 1);
}

} // namespace
} // namespace tw
