#include "presentation/appearance/meshes/frame_mesh.h"

#include "board/model/board_logical_state.h"
#include "presentation/appearance/meshes/mesh_builder.h"
#include "presentation/appearance/meshes/tile_meshes.h"

#include <glm/common.hpp>

#include <algorithm>

namespace tw {
namespace {

/// From the middle of a frame cell to the middle of its rail.
constexpr float rail_offset = 0.25F;
constexpr float floor_half_depth = 0.01F;
constexpr Color floor_shade{0.32F, 0.32F, 0.34F, 1.0F};

/// A rectangle of cells, both corners included.
struct Block {
    IVec2 _first;
    IVec2 _last;
};

bool is_solid(const BoardLogicalState& board, const Block& block) {
    for (int y = block._first.y; y <= block._last.y; ++y) {
        for (int x = block._first.x; x <= block._last.x; ++x) {
            if (!board.is_on_grid({x, y}) || board.is_inside_board(IVec2{x, y}) || is_enclosed(board, {x, y})) {
                return false;
            }
        }
    }
    return true;
}

bool can_grow(const BoardLogicalState& board, const Block& block) {
    const auto can_grow_along = [&](IVec2 step) {
        return is_solid(board, {block._first - step, block._last}) ||
               is_solid(board, {block._first, block._last + step});
    };
    return can_grow_along({1, 0}) || can_grow_along({0, 1});
}

IVec2 last_cell(const BoardLogicalState& board) {
    return {board.board_horizontal_max_index(), board.board_vertical_max_index()};
}

/// A block that lies in the frame alone has its rails already.
bool holds_a_hole(const BoardLogicalState& board, const Block& block) {
    const IVec2 last = last_cell(board);
    return block._last.x > 0 && block._last.y > 0 && block._first.x < last.x && block._first.y < last.y;
}

/// The plates overlap, so that each covers the bevels of the others wherever they meet.
std::vector<Block> largest_solid_blocks(const BoardLogicalState& board) {
    const std::vector<IVec2> cells = board.all_positions();
    std::vector<Block> blocks;
    for (const IVec2 first : cells) {
        for (const IVec2 last : cells) {
            const Block block{first, last};
            if (first.x <= last.x && first.y <= last.y && holds_a_hole(board, block) && is_solid(board, block) &&
                !can_grow(board, block)) {
                blocks.push_back(block);
            }
        }
    }
    return blocks;
}

/// What a rail covers between two corners, which are given in columns and rows.
void add_plate(MeshBuilder& builder, Vec2 first, Vec2 last, const RailShape& rail) {
    const Vec2 center = (first + last) / 2.0F;
    builder.set_placement({center.x, -center.y, 0.0F}, from_euler(Vec3{0.0F}));
    add_slab(builder, rail_around((last - first) / 2.0F, rail));
}

/// How far the rail on one `side` of a cell runs `along` it: to the rail that it meets, at a corner or straight on.
float rail_reach(const BoardLogicalState& board, IVec2 cell, IVec2 side, IVec2 along) {
    return board.is_inside_board(cell + side + along) ? rail_offset : 1.0F - rail_offset;
}

/// Whether the hole on one `side` of a cell has rails so close together that only a slit or a pinhole would be left.
bool is_narrow_hole(const BoardLogicalState& board, IVec2 cell, IVec2 side, IVec2 along) {
    const IVec2 hole = cell + side;
    const auto is_cornered = [&](IVec2 way) {
        return board.is_inside_board(hole - way) && board.is_inside_board(hole + side + way);
    };
    return board.is_inside_board(hole + side) || is_cornered(along) || is_cornered(-along);
}

void add_rail_beside(MeshBuilder& builder, const BoardLogicalState& board, IVec2 cell, IVec2 side,
                     const RailShape& rail) {
    const IVec2 along{side.y, side.x};
    const Vec2 middle = Vec2{cell} + Vec2{side} * (1.0F - rail_offset);
    const Vec2 start = middle + Vec2{along} * rail_reach(board, cell, side, along);
    const float breadth = is_narrow_hole(board, cell, side, along) ? 2.0F * rail_offset : 0.0F;
    const Vec2 end = middle + Vec2{side} * breadth - Vec2{along} * rail_reach(board, cell, side, -along);
    add_plate(builder, glm::min(start, end), glm::max(start, end), rail);
}

/// Just behind the cell's picture, and reaching under the rails.
void add_floor(MeshBuilder& builder, IVec2 cell) {
    builder.set_placement({cell.x, -cell.y, flat_tile_half_depth + 2.0F * floor_half_depth}, from_euler(Vec3{0.0F}));
    builder.set_color(floor_shade);
    add_slab(builder, {._half_size = Vec2{1.0F - rail_offset}, ._bevel = 0.0F, ._half_depth = floor_half_depth});
    builder.set_color(colors::white);
}

} // namespace

std::shared_ptr<const Mesh> make_frame_outline_mesh(const BoardLogicalState& board, const RailShape& rail) {
    MeshBuilder builder;
    for (const IVec2 cell : board.all_positions()) {
        if (!board.is_inside_board(cell)) {
            continue;
        }
        add_floor(builder, cell);
        for (const MoveDirection direction : move_directions_without_stay_list) {
            const IVec2 side = cell_offset(direction);
            if (!board.is_inside_board(cell + side)) {
                add_rail_beside(builder, board, cell, side, rail);
            }
        }
    }
    return builder.build();
}

std::shared_ptr<const Mesh> make_frame_filling_mesh(const BoardLogicalState& board, const RailShape& rail) {
    const std::vector<Block> blocks = largest_solid_blocks(board);
    if (blocks.empty()) {
        return nullptr;
    }
    MeshBuilder builder;
    for (const Block& block : blocks) {
        // Each edge of a plate lies where that of a rail would.
        const Vec2 first = glm::max(Vec2{block._first} - rail_offset, rail_offset);
        const Vec2 last = glm::min(Vec2{block._last} + rail_offset, Vec2{last_cell(board)} - rail_offset);
        add_plate(builder, first, last, rail);
    }
    return builder.build();
}

bool is_enclosed(const BoardLogicalState& board, IVec2 position) {
    return std::ranges::all_of(BoardLogicalState::_neighbors_relative,
                               [&](IVec2 offset) { return board.is_inside_board(position + offset); });
}

} // namespace tw
