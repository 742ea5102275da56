/*
 * Checks the calculations that decide how a board is laid out and drawn, from its overall size
 * down to the picture on a single tile. No game or window is needed: boards are parsed from
 * written rows, and the results are compared as plain numbers. The parsed board has a frame around
 * the written cells, so the first written cell is {1, 1} and {0, 0} belongs to the frame.
 */
#include "board/building/board_geometry.h"
#include "board/building/border_piece.h"
#include "board/building/crossword_identifiers.h"
#include "board/building/outside_list_packing.h"
#include "board/building/tile_row.h"
#include "board/rules/puzzle.h"
#include "board/tiles/line_picture.h"
#include "core/catalogue/level_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace tw {
namespace {

BoardLogicalState read(std::string_view rows) {
    return board_data_to_board_state(parse_board(rows));
}

void expect_near(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F);
    EXPECT_NEAR(actual.y, expected.y, 1e-4F);
}

TEST(BoardGeometry, AFrameCountsHalfAndHolesAtTheEdgeNotAtAll) {
    BoardLogicalState board = read("| 1 2 3 |\n| 4 5 . |");
    // A cell is 1.8 wide here, and each frame side adds half a cell: (3 + 0.5 + 0.5) * 1.8 = 7.2
    // and (2 + 0.5 + 0.5) * 1.8 = 5.4. The vacant cell counts like a tile.
    BoardExtent extent = calculate_accurate_board_size_in_world_units(board);
    expect_near(extent._size, {7.2F, 5.4F});
    expect_near(extent._top_left, {0.0F, 0.0F});

    // Turns the left column and the top row of the frame into holes. Their halves drop out,
    // leaving 3.5 * 1.8 = 6.3 by 2.5 * 1.8 = 4.5, and the corner moves 0.9 to the right and 0.9
    // down.
    for (const IVec2 position : board.all_positions()) {
        if (position.x == 0 || position.y == 0) {
            board.board_set_tile(position, std::make_shared<TileState>(TileType::tile_invisible));
        }
    }
    extent = calculate_accurate_board_size_in_world_units(board);
    expect_near(extent._size, {6.3F, 4.5F});
    expect_near(extent._top_left, {0.9F, -0.9F});
}

TEST(BoardGeometry, AnOutsideLineHoldsAtLeastOneTile) {
    const OutsideListLines lines = calculate_outside_list_sizes(5, 9.9F);
    EXPECT_EQ(lines._tiles_in_max_line, 4);
    expect_near(lines._size, {8.1F, 5.94F});

    // One tile stays in the line although it needs 2.16 and the room is 1.0. Two tiles at one a
    // line fill two lines, as five tiles at four a line do, so the heights agree.
    const OutsideListLines cramped = calculate_outside_list_sizes(2, 1.0F);
    EXPECT_EQ(cramped._tiles_in_max_line, 1);
    expect_near(cramped._size, {2.16F, 5.94F});
}

TEST(TileRow, TheGapsNarrowFirstThenTheTilesShrinkButNeverToNothing) {
    // The expected rows follow scale * (4 + 5 * gap), with a gap at both ends as well. A room of
    // 6.0 gives a gap of 0.4; 5.25 reaches the least gap of 0.25; 2.625 is half of that, so the
    // scale becomes 0.5.
    struct Case {
        float _room;
        float _gap;
        float _scale;
    };
    // Four tiles, with usual gaps of 0.5 and touch areas that need 0.25.
    for (const auto& [room, gap, scale] : std::initializer_list<Case>{{7.0F, 0.5F, 1.0F},
                                                                      {6.0F, 0.4F, 1.0F},
                                                                      {5.25F, 0.25F, 1.0F},
                                                                      {2.625F, 0.25F, 0.5F},
                                                                      {0.0F, 0.25F, TileRow::least_scale},
                                                                      {-3.0F, 0.25F, TileRow::least_scale}}) {
        SCOPED_TRACE(room);
        const TileRow row = TileRow::fit(4, room, 0.5F, 0.25F);
        EXPECT_NEAR(row._gap, gap, 1e-5F);
        EXPECT_NEAR(row._scale, scale, 1e-5F);
        // At the least scale the row may be wider than its room, because it shrinks no further.
        EXPECT_TRUE(scale == TileRow::least_scale || row.width(4) <= room + 1e-3F);
    }
    EXPECT_EQ(OutsideListPacking::fit(12, Vec2{0.0F}, 0.1F, 0.05F).scale(), TileRow::least_scale);
    // Comparisons with NaN are false, so limits alone might let it through into the scale.
    EXPECT_EQ(TileRow::fit(4, std::numeric_limits<float>::quiet_NaN(), 0.5F, 0.25F)._scale, TileRow::least_scale)
        << "a room that could not be measured is none";
}

TEST(BorderPiece, ItCoversThePartOfItsCellThatFacesThePlayingArea) {
    const BoardLogicalState board = read("| 1 2 3 _ |\n| 4 border 5 _ |");
    // Half a cell is 0.9 wide, so its middle lies 0.45 from the cell's own, and y grows upwards.
    // Frame cells shift toward the playing area, {5, 1} behind the holes stays unshifted, and the
    // border cell amid the tiles is covered in full.
    const std::initializer_list<std::pair<IVec2, BorderPiece>> cases{
        {{0, 0}, {TileMeshType::Quarter, {0.45F, -0.45F}}}, {{1, 0}, {TileMeshType::Half, {0.0F, -0.45F}, 90.0F}},
        {{0, 1}, {TileMeshType::Half, {0.45F, 0.0F}}},      {{1, 3}, {TileMeshType::Half, {0.0F, 0.45F}, 90.0F}},
        {{5, 1}, {TileMeshType::Quarter, {0.0F, 0.0F}}},    {{2, 2}, {TileMeshType::Full}},
    };
    for (const auto& [cell, expected] : cases) {
        SCOPED_TRACE(testing::Message() << cell.x << ", " << cell.y);
        const BorderPiece piece = border_piece_for(board, cell);
        EXPECT_EQ(piece._mesh_type, expected._mesh_type);
        EXPECT_EQ(piece._turn_degrees, expected._turn_degrees);
        expect_near(piece._offset, expected._offset);
    }
}

TEST(LinePicture, TheTurnedDrawingPointsWhereThePieceDoes) {
    // Works out which sides a drawing touches by turning its basic ends in steps of 90 degrees.
    // "ed" turned by 270 goes d, r, u, l and so ends as "el".
    const auto ends_of = [](const LinePicture& picture) {
        std::string ends = picture._shape == LineShape::edge_down    ? "ed"
                           : picture._shape == LineShape::horizontal ? "lr"
                                                                     : "rd";
        // The first letter is repeated at the end, so that l finds its successor d without
        // wrapping round.
        constexpr std::string_view anticlockwise = "druld";
        for (int turned = 0; turned < static_cast<int>(picture._turn_degrees); turned += 90) {
            for (char& end : ends) {
                end = end == 'e' ? end : anticlockwise[anticlockwise.find(end) + 1];
            }
        }
        return ends;
    };
    for (const std::string text : {"el", "er", "eu", "de", "lr", "ud", "lu", "ld", "ru", "rd"}) {
        // The order of the two ends carries no meaning: "de" and "ed" are the same line.
        EXPECT_TRUE(std::ranges::is_permutation(ends_of(line_picture_of({text, {}})), text)) << text;
    }
}

TEST(CrosswordIdentifiers, WordsAreNumberedInReadingOrderAndCrossingsHoldBoth) {
    const CrosswordIdentifiers words{read("| a b _ x |\n| c _ _ _ |\n| _ _ d e |")};
    const auto look = [&words](IVec2 cell) { return words.crossword_get_identifier_from_place_in_solution(cell); };
    EXPECT_EQ(look({1, 1}), (TileLookIdentifier{0, 1}));
    EXPECT_EQ(look({2, 1}), TileLookIdentifier{0});
    EXPECT_EQ(look({1, 2}), TileLookIdentifier{1});
    // The lone x is part of no word, so its identifier is empty.
    EXPECT_EQ(look({4, 1}), TileLookIdentifier{});
    // The third word has number 4, after 0 and 1, so the numbers are not a running count of words.
    EXPECT_EQ(look({4, 3}), TileLookIdentifier{4});
    EXPECT_EQ(words.cells_of_words_through({1, 1}), (std::vector<IVec2>{{1, 1}, {2, 1}, {1, 2}}));
    // The criterion accepts any cell, yet nothing is found, because no word passes through x.
    EXPECT_EQ(words.word_find_minimum_with_criteria({4, 1}, [](IVec2) { return true; }), std::nullopt);
}

} // namespace
} // namespace tw
