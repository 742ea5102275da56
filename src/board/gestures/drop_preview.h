#pragma once

#include "engine/handle.h"
#include "engine/math.h"

#include <cstdint>
#include <vector>

namespace tw {

class BoardObjectsControl;
class TileControl;

/// Shows on the board's background where a moving tile would land, and which dice it would merge with there. The tiles
/// that a booster would strike show it themselves, since they hide the cells under them.
class DropPreview {
public:
    explicit DropPreview(BoardObjectsControl& board) : _board(board) {}

    /// Cheap to call every frame: it does nothing while neither the cell nor the board has changed.
    void background_position_indication_update(IVec2 position, const TileControl& moving_tile_control);
    void background_position_indication_clear();

private:
    /// Marks these tiles and no others.
    void strike_marks_show(const std::vector<TileControl*>& tiles);

    BoardObjectsControl& _board;
    std::uint32_t _mutation_changes_on_last_position_indication_internal = 0;
    std::vector<Handle<TileControl>> _marked_tiles;
};

} // namespace tw
