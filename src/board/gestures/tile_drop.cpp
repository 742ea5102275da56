#include "board/gestures/tile_drop.h"

#include "board/board_objects_control.h"
#include "board/building/board_arrangement.h"
#include "board/feedback/board_events.h"
#include "board/feedback/board_feedback.h"
#include "board/gestures/booster_strike.h"
#include "board/model/board_locker.h"
#include "board/model/board_logical_state.h"
#include "board/mutations/mutation_system.h"
#include "core/components.h"
#include "core/features/features.h"
#include "core/save/format/booster_type.h"
#include "engine/render/camera.h"
#include "presentation/appearance/indication_frames.h"
#include "presentation/appearance/tiles_appearance.h"

#include <array>
#include <limits>

namespace tw {

namespace {

/// Of two that are equally near, the earlier one wins.
constexpr std::array<IVec2, 9> relative_indexes_9_tiles{
    {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

constexpr Seconds left_board_blink_duration = 2s;
constexpr Seconds return_duration = 0.3s;

std::optional<IVec2> cell_under_screen_point(const BoardObjectsControl& board, Vec2 screen_point) {
    const Ray ray = board.components()._main_camera->screen_to_ray(screen_point);
    const std::optional<float> distance = ray.distance_to_plane(Vec3{0.0F}, {0.0F, 0.0F, 1.0F});
    if (!distance) {
        return std::nullopt;
    }
    return from_board_offset_in_world_units_to_tile_position_rounded(
        board.world_position_to_board_local(ray.at(*distance)));
}

/// A tile needs an empty cell or its own. A tool needs something to strike, since it would be used up for nothing,
/// and so a booster of a kind that strikes nothing is taken by no cell.
bool accepts(const BoardObjectsControl& board, IVec2 cell, const TileControl& tile) {
    if (!board.board().is_inside_board(cell) || board._locker->is_locked(cell)) {
        return false;
    }
    const TileState& state = *tile.get_state_for_read_only();
    if (state.tile_value_is_booster()) {
        return !cells_struck(board, static_cast<BoosterType>(state._tile_int_value), cell).empty();
    }
    return board._board_data.is_empty(cell) || board.board_data_tile_control_get(cell) == &tile;
}

void land_on_cell(BoardObjectsControl& board, TileControl& tile, IVec2 cell) {
    std::vector<IVec2> changed;
    tile.node().set_local_position(position_in_board_to_local_position(cell));
    if (tile.is_outside()) {
        board.tile_logical_update_from_outside_to_inside(tile, cell);
    } else {
        changed.push_back(tile.position_in_board());
        board._board_data.vacate(tile.position_in_board());
        board._board_data.put(cell, tile);
    }
    changed.push_back(cell);

    tile.tile_rotate_to_same({._turns_max = 1});
    if (!board.features().is_support(Feature::build_for_dice)) {
        tile.indication_frames().blink_color(color_sky_blue);
    }
    board.mutation_system().mutation_request_once(MutationEvent::release_after_drag_one, changed);
}

/// Left where the finger let it go, a tile would hover over the board or lie on another spare one, and look lost. So
/// one that has a place of its own in the outside list or the drawer slides back there. One that has none, where
/// there is no list to give it one, lies on top of whatever is under it, where it can be picked up again.
void return_to_its_place(TileControl& tile) {
    if (tile.position_in_outside_list()) {
        tile.slide_to_position_in_outside_list(return_duration);
        return;
    }
    const float height = tile.tile_size()._scale.z * tile.tile_size()._collider_outside.z;
    tile.node().set_local_position({Vec2{tile.node().local_position()}, -height});
}

void lie_outside(BoardObjectsControl& board, TileControl& tile) {
    tile.indication_frames().blink_color(colors::yellow);
    if (tile.is_outside()) {
        return_to_its_place(tile);
        return;
    }
    const IVec2 previous = tile.position_in_board();
    // Before the tile leaves its cell, so that laying the list out again moves only the spare tiles that make room.
    board.arrangement().outside_list_join(tile, return_duration);
    board.tile_logical_update_from_inside_to_outside(tile);
    return_to_its_place(tile);
    TilesAppearance::tile_indication_blink(&tile, IndicationType::inner, true, color_bad, 1, left_board_blink_duration);
    board.mutation_system().mutation_request_once(MutationEvent::release_after_drag_one, std::vector{previous});
}

} // namespace

std::optional<IVec2> find_drop_cell(const BoardObjectsControl& board, const TileControl& tile_control,
                                    Vec3 position_in_world) {
    const Vec2 screen_point{board.components()._main_camera->world_to_screen(position_in_world)};
    const std::optional<IVec2> middle = cell_under_screen_point(board, screen_point);
    if (!middle || !board.board().is_inside_board(*middle)) {
        return std::nullopt;
    }
    // A tool strikes where it is held, or nowhere. Taken to a cell beside it, it would strike what it was not aimed
    // at, and the player could not tell from a mark on a cell that a tile hides.
    if (tile_control.get_state_for_read_only()->tile_value_is_booster()) {
        return accepts(board, *middle, tile_control) ? middle : std::nullopt;
    }
    std::optional<IVec2> nearest;
    float nearest_distance = std::numeric_limits<float>::max();
    for (const IVec2 offset : relative_indexes_9_tiles) {
        const IVec2 cell = *middle + offset;
        const float distance = glm::distance(board.from_tile_position_in_board_to_screen(cell), screen_point);
        if (distance < nearest_distance && accepts(board, cell, tile_control)) {
            nearest = cell;
            nearest_distance = distance;
        }
    }
    return nearest;
}

void drop_tile(BoardObjectsControl& board, TileControl& tile_control, Vec3 release_position_in_world) {
    if (tile_control.get_state_for_read_only()->tile_value_is_booster()) {
        booster_report_if_refused(tile_control);
    }
    const std::optional<IVec2> cell = find_drop_cell(board, tile_control, release_position_in_world);
    if (!cell) {
        lie_outside(board, tile_control);
    } else if (tile_control.get_state_for_read_only()->tile_value_is_booster()) {
        booster_strike(board, tile_control, *cell);
        return;
    } else {
        land_on_cell(board, tile_control, *cell);
    }
    publish_effect<EventTileEndMoving>(tile_control, release_position_in_world);
}

} // namespace tw
