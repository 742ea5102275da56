/*
 * Splits the tiles of a solved board into those that stay, those that move and those that go out,
 * in shares set by the difficulty. Tiles with a face and blanks are shuffled and counted
 * separately, then lifted into one common pool of freed cells. The moved ones return to random
 * cells of that pool, and the rest are returned in random order. All shuffles draw from the one
 * reseeded generator, so their order affects the layout a seed gives.
 */
#include "board/rules/wedge_layout.h"

#include "board/model/board_logical_state.h"
#include "core/features/features.h"
#include "core/utilities/tools_order.h"

#include <algorithm>

namespace tw {

namespace {

/// Of one kind of tile, how many stay and how many move on the board. The rest go out.
struct Counts {
    int _fixed = 0;
    int _moved = 0;
};

/// The tiles that have left their cells.
struct Lifted {
    std::vector<IVec2> _freed_cells;
    TileStates _moved;
    TileStates _out;
};

int share(float fraction, int amount) {
    return round_to_int(fraction * static_cast<float>(amount));
}

/// At least `margin` tiles are fixed and as many are free, where the board has that many.
Counts count_tiles(int amount, int margin, float difficulty, bool may_move) {
    // With 16 tiles, margin 3 and difficulty 0.5, 5 + 3 = 8 are fixed. Of the 8 free ones a
    // quarter, 2, move and 6 go out.
    const int wanted = share(1.0F - difficulty, amount - 2 * margin) + margin;
    // Keeps at least one tile fixed and one free where possible. The outer min comes last for tiny
    // boards: one tile is fixed, none gives 0. A clamp to 1 and amount - 1 would have crossed
    // bounds there.
    const int fixed = std::min(std::max(std::min(wanted, amount - 1), 1), amount);
    const int free = amount - fixed;
    return {fixed, may_move ? std::clamp(share(0.5F * difficulty, free), 0, free) : 0};
}

// Unlike tiles with a face, more blanks stay as the difficulty grows. Of 10 blanks at 0.5, 4 + 1 =
// 5 are fixed, 2 move and 3 go out.
Counts count_blanks(int amount, float difficulty) {
    const float fraction = 0.8F * difficulty;
    const int fixed = std::clamp(share(fraction, amount - 1) + 1, 0, amount);
    const int free = amount - fixed;
    return {fixed, std::clamp(share(fraction, free), 0, free)};
}

void fix_or_lift(BoardLogicalState& board, const std::vector<IVec2>& cells, Counts counts, Lifted& lifted) {
    // The list is already shuffled, so the index alone decides: with 8 fixed and 2 moved, 0 to 7
    // stay, 8 and 9 move and the rest go out.
    for (int index = 0; index < std::ssize(cells); ++index) {
        const TileStatePtr tile = board.board_get_tile(cells[index]);
        if (index < counts._fixed) {
            tile->_is_immovable = true;
            continue;
        }
        (index < counts._fixed + counts._moved ? lifted._moved : lifted._out).push_back(tile);
        lifted._freed_cells.push_back(cells[index]);
        board.board_set_tile(cells[index], nullptr);
    }
}

} // namespace

TileStates wedge_board_generate_with_outside_list(BoardLogicalState& board, const Features& features, int game_mode,
                                                  std::int32_t seed, float difficulty_normalized, Random& random) {
    random.reseed(seed);
    auto tiles =
        board.find_all_tiles_by_characteristic([](const TileState& tile) { return tile.has_face_with_data(); });
    auto blanks =
        board.find_all_tiles_by_characteristic([](const TileState& tile) { return tile.tile_value_is_blank(); });
    ToolsOrder::shuffle(random, tiles);
    ToolsOrder::shuffle(random, blanks);

    const bool may_tiles_move = !features.is_support(Feature::feature_pellamy);
    const Counts of_tiles =
        count_tiles(static_cast<int>(tiles.size()), game_mode + 1, difficulty_normalized, may_tiles_move);
    const Counts of_blanks = count_blanks(static_cast<int>(blanks.size()), difficulty_normalized);
    Lifted lifted;
    fix_or_lift(board, tiles, of_tiles, lifted);
    fix_or_lift(board, blanks, of_blanks, lifted);

    ToolsOrder::shuffle(random, lifted._freed_cells);
    // Each moved tile has freed a cell itself, so the index stays in range. A tile may land on its
    // old cell, and the cells left over stay empty.
    for (std::size_t index = 0; index < lifted._moved.size(); ++index) {
        board.board_set_tile(lifted._freed_cells[index], lifted._moved[index]);
    }
    ToolsOrder::shuffle(random, lifted._out);
    // A member of a local is not moved by a plain return, so the move avoids a copy.
    return std::move(lifted._out);
}

} // namespace tw
