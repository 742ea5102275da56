/*
 * Works out which tiles a removal booster takes, and carries out the strike. The list of cells
 * joins the shape of the booster's type with the board's locks, and the strike then uses that one
 * list throughout. Scoring comes first, then the removal of the tiles, then that of the booster,
 * and last the request that files the release.
 */
#include "board/gestures/booster_strike.h"

#include "board/board_objects_control.h"
#include "board/feedback/board_events.h"
#include "board/feedback/board_feedback.h"
#include "board/model/board_locker.h"
#include "board/model/board_logical_state.h"
#include "board/mutations/mutation_system.h"
#include "core/save/format/booster_type.h"

#include <cstdlib>

namespace tw {

namespace {

constexpr Seconds rockets_duration = 1s;

/// The hammer takes whatever it hits, the others take only numbers.
bool reaches(BoosterType type, IVec2 origin, const TileState& tile) {
    // For an origin of (3, 3), a tile on (4, 2) gives (1, -1): the bunch reaches it, but neither
    // the line nor the column does.
    const IVec2 way = tile._tile_position - origin;
    switch (type) {
    case BoosterType::remove_bunch_close:
        return tile.tile_value_is_number() && std::abs(way.x) <= 1 && std::abs(way.y) <= 1;
    case BoosterType::remove_line:
        return tile.tile_value_is_number() && way.y == 0;
    case BoosterType::remove_column:
        return tile.tile_value_is_number() && way.x == 0;
    default:
        return way == IVec2{0} && !tile.tile_value_is_vacant();
    }
}

void publish_strike(Hub& hub, BoosterType type, Vec3 position) {
    if (type == BoosterType::remove_one) {
        publish_effect<EventHammer>(hub, position, colors::black);
    } else if (type == BoosterType::remove_bunch_close) {
        publish_effect<EventBomb>(hub, position, colors::black);
    } else {
        hub.publish(EventRockets({position}, {colors::black}, rockets_duration, type == BoosterType::remove_line));
    }
}

void remove_tile_selective(BoardObjectsControl& board, const std::vector<IVec2>& positions) {
    std::vector<TileControl*> tiles;
    for (const IVec2 position : positions) {
        // The tile is fetched before its cell is vacated, since the cell is the only way to find
        // it here.
        tiles.push_back(board.board_data_tile_control_get(position));
        board._board_data.vacate(position);
    }
    // Destroying a die that is still turning wakes the rules, so the cells are emptied and the move is filed first.
    board.mutation_system().mutation_request_once(MutationEvent::remove_by_drawer, positions);
    for (TileControl* tile : tiles) {
        publish_effect<EventTileDestroy>(*tile);
        TileControl::destroy(tile);
    }
}

} // namespace

bool is_striking(BoosterType type) {
    // Relies on the order of the enumerators: a type placed between these two would count as
    // striking, and would hit one cell by the default case above.
    return type >= BoosterType::remove_one && type <= BoosterType::remove_column;
}

std::vector<IVec2> cells_struck(const BoardObjectsControl& board, BoosterType type, IVec2 position) {
    if (!is_striking(type)) {
        return {};
    }
    return board.board().find_all_tiles_by_characteristic([&](const TileState& tile) {
        return reaches(type, position, tile) && !board._locker->is_locked(tile._tile_position);
    });
}

void booster_report_if_refused(const TileControl& booster) {
    // A booster keeps its type in the field that holds the number of a die.
    if (const auto type = static_cast<BoosterType>(booster.get_state_for_read_only()->_tile_int_value);
        !is_striking(type)) {
        log::error("tile_drag_tentative_release_and_indication, booster_type: ${}", to_string(type));
    }
}

void booster_strike(BoardObjectsControl& board, TileControl& booster, IVec2 position) {
    const auto type = static_cast<BoosterType>(booster.get_state_for_read_only()->_tile_int_value);
    publish_strike(board.hub(), type, board.position_in_board_to_world_position(position));

    // Taken once, before anything is removed, because the emptied cells would no longer match. An
    // empty list still uses up the booster.
    const std::vector<IVec2> struck = cells_struck(board, type, position);
    for (const IVec2 cell : struck) {
        board.feedback().score_for_tile(cell);
    }
    remove_tile_selective(board, struck);
    // The booster leaves the list before it is destroyed, and must not be used after that. The
    // last request needs only the cells.
    board.outside_list_remove(booster);
    TileControl::destroy(&booster);
    board.mutation_system().mutation_request_once(MutationEvent::release_after_drag_one, struck);
}

} // namespace tw
