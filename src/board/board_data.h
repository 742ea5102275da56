#pragma once

#include "engine/handle.h"
#include "engine/math.h"

#include <memory>
#include <vector>

namespace tw {

class BoardLogicalState;
class TileControl;
class TileState;

/// One entry of the outside list.
struct TileData {
    std::shared_ptr<TileState> _tile_state;
    Handle<TileControl> _tile_control;
};

/// The board under play: its logical cells and, parallel to them, the tile objects that show them. Moves go through
/// here so that the two grids never disagree.
class BoardData {
public:
    /// Null between levels.
    std::shared_ptr<BoardLogicalState> _board_logical_state;
    /// A preview is shown but never verified.
    bool _is_preview_mode = false;

    /// Takes the cells, with no tile objects yet.
    void init(std::shared_ptr<BoardLogicalState> board_logical_state);
    void clear();

    /// Null for a cell without a tile object, and for a position outside the grid.
    [[nodiscard]] TileControl* tile_control_get(IVec2 position) const;
    void tile_control_set(IVec2 position, TileControl* tile_control);

    /// Stands the tile and its state on the cell, in place of whatever was there.
    void put(IVec2 position, TileControl& tile_control);
    /// Leaves the cell with neither a state nor a tile object.
    void vacate(IVec2 position);
    void swap(IVec2 first, IVec2 second);
    /// Whether the position is a cell without a state or with a vacant one.
    [[nodiscard]] bool is_empty(IVec2 position) const;

private:
    [[nodiscard]] std::size_t index_of(IVec2 position) const;

    /// Row by row.
    std::vector<Handle<TileControl>> _tile_control;
};

} // namespace tw
