/*
 * Takes a snapshot of a running session as plain values, which stay as they were when the game
 * moves on. observe() asks one helper for each part of the state, and a part that is not in play,
 * such as the level, board, map or cube, comes back empty. Places on the screen are turned from
 * the scene's bottom-left origin to a top-left one, while the cube's stay in world units. They are
 * relative to the scene's own screen, so a caller that shows it inside a larger window has to add
 * the offset.
 */
#include "driver/driver_state.h"

#include "app/game_session.h"
#include "board/board_objects_control.h"
#include "board/model/board_logical_state.h"
#include "board/tiles/tile_control.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/levels_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/text/visible_texts.h"
#include "engine/tween/tween_system.h"
#include "engine/widgets/control_list.h"
#include "flavours/tilt_cube/common_variables.h"
#include "flavours/tilt_cube/cube_controller.h"
#include "flavours/tilt_cube/gameplay_tiltwise.h"
#include "flavours/tilt_cube/level_control.h"
#include "flavours/tilt_cube/loot.h"
#include "map/map_controller.h"
#include "map/map_unit.h"
#include "map/records/map_state.h"
#include "ui/game/ui_controller_game.h"
#include "ui/game/ui_controller_game_overlay.h"
#include "ui/popups/ui_popup_window_control.h"
#include "ui/windows/ui_controller.h"
#include "ui/windows/ui_controller_help.h"

#include <algorithm>

namespace tw {
namespace {

// The corner with the smallest y changes in a flip, so the new one comes from the old top edge. On
// a screen 960 high, a rectangle from y = 100 with height 40 has its top at 140, and so starts at
// 960 - 140 = 820.
Rect flip_rect_vertically(const Scene& scene, const Rect& on_screen) {
    return {flip_vertically(scene, Vec2{on_screen._min.x, on_screen.max().y}), on_screen._size};
}

// Goes from the world through the main camera to the scene's pixels, and then flips, so the answer
// depends on where the camera stands in this frame.
Vec2 place_of(GameSession& session, const Node& node) {
    return flip_vertically(session.scene(), Vec2{session.components()._main_camera->world_to_screen(node.position())});
}

// The order is fixed by kind: help, the chapter title, the canvas's pop-ups, then the
// advertisement. It does not tell which lies on top.
std::vector<std::string> observe_popups(GameSession& session) {
    std::vector<std::string> popups;
    if (session.components()._ui_controller_help->is_showing()) {
        popups.emplace_back("help");
    }
    if (session.components()._ui_controller_game->_ui_controller_game_overlay->is_active_and_enabled()) {
        popups.emplace_back("chapter_title");
    }
    for (const auto* popup : session.canvas().get_all_in_children<UIPopupWindowControl>()) {
        // A pop-up control without an id counts as not shown.
        if (!popup->shown_id().empty()) {
            popups.emplace_back(popup->shown_id());
        }
    }
    if (session.components()._gameplay_manager->is_showing_advertisement_now()) {
        popups.emplace_back("video_ad");
    }
    return popups;
}

std::vector<DriverState::Control> observe_controls(Scene& scene) {
    std::vector<DriverState::Control> controls;
    for (const ListedControl& control : list_controls(scene)) {
        // A control that is covered or clipped away is left out, so Driver::press() throws for it.
        // A disabled one stays in the list, marked by its flag.
        if (!control._is_covered && !control._is_clipped_away) {
            controls.push_back(
                {control._id, control._text, flip_rect_vertically(scene, control._rect), control._is_enabled});
        }
    }
    return controls;
}

std::vector<DriverState::Label> observe_texts(Scene& scene) {
    std::vector<DriverState::Label> texts;
    for (const VisibleText& text : list_visible_texts(scene)) {
        texts.push_back({text._text, flip_rect_vertically(scene, text._rect)});
    }
    return texts;
}

std::optional<DriverState::Level> observe_level(const Components& components) {
    const LevelsManager& levels = *components._levels_manager;
    // The level's data is asked for only once a level is known to be loaded.
    if (!levels.is_there_level_loaded()) {
        return std::nullopt;
    }
    const CurrentLevelData level = levels.get_current_level_data();
    return DriverState::Level{._mode = static_cast<int>(level._game_mode),
                              ._id = level._level_id,
                              ._is_won = levels.is_level_won(),
                              ._is_preview = components._gameplay_manager->is_preview_mode(),
                              ._touches = static_cast<int>(level._touches_amount),
                              ._points = level._points,
                              ._result = level._result};
}

/// No level holds a booster, so the cell texts have no form for one: it goes by its value.
std::string cell_text(const TileStatePtr& tile) {
    // An empty place gives an empty text, so its cell still takes up its place in the row.
    if (!tile) {
        return {};
    }
    return tile->tile_value_is_booster() ? tile->_tile_value : tile->serialize();
}

std::optional<DriverState::Board> observe_board(GameSession& session) {
    const BoardObjectsControl* control = session.components()._board_objects_control;
    // The control can be absent, or present without a board; both give no board.
    if (control == nullptr || !control->has_board()) {
        return std::nullopt;
    }
    const BoardLogicalState& cells = control->board();
    DriverState::Board board;
    // The rows must exist before the loop, which picks one by y and appends to it. The index
    // within a row therefore follows the order in which all_positions() visits that row.
    board._cells.resize(static_cast<std::size_t>(cells.board_size_vertical()));
    for (const IVec2 position : cells.all_positions()) {
        const TileStatePtr tile = cells.board_get_tile(position);
        board._cells[position.y].push_back(
            {cell_text(tile),
             flip_vertically(session.scene(), control->from_tile_position_in_board_to_screen(position))});
    }
    for (const TileData& tile : control->_outside_tiles_list) {
        // An entry without a tile control has no node to take a place from, and is skipped.
        // Indices in `_outside` can thus be lower than those in the control's own list.
        if (tile._tile_control) {
            board._outside.push_back({cell_text(tile._tile_state), place_of(session, tile._tile_control->node())});
        }
    }
    return board;
}

std::optional<std::vector<DriverState::Location>> observe_map(GameSession& session) {
    const MapController* map = session.components()._map_controller;
    if (map == nullptr || !map->is_showing()) {
        return std::nullopt;
    }
    std::vector<DriverState::Location> locations;
    for (const MapUnit* location : locations_of(*map->map_state())) {
        // A location without an owner is given an empty owner, and its strength becomes a float.
        const UnitData& data = location->data();
        locations.push_back({data._id, data._owner.value_or(""), static_cast<float>(data._strength_current),
                             place_of(session, location->node())});
    }
    return locations;
}

std::optional<DriverState::Cube> observe_cube(const Components& components) {
    // The cast gives null for another flavour's gameplay, or when there is none, and the checks
    // below turn that into no cube. The same happens while no level or no cube is there yet.
    const auto* gameplay = dynamic_cast<const GameplayTiltwise*>(components._flavor_gameplay_control);
    const LevelControl* level = gameplay != nullptr ? gameplay->level_control_loaded() : nullptr;
    if (level == nullptr || level->newest_cube() == nullptr) {
        return std::nullopt;
    }
    // Added to the target and to loot, but not to the cube or the platforms: loot whose node is at
    // y = 1 is reported at y = 1.5.
    constexpr Vec3 top_to_cell{0.0F, 0.5F, 0.0F};
    DriverState::Cube cube{._position = level->newest_cube()->node().position(),
                           ._bottom_right = level->definition()._screen_bottom_right_in_world,
                           ._target = level->definition()._target_detector->node().position() + top_to_cell};
    // The search is for colliders, so a platform node with two active ones would be listed twice.
    for (const auto* collider : level->node().get_all_in_children<BoxCollider>()) {
        if (collider->is_active_and_enabled() && collider->tag() == CommonVariables::_tag_platform) {
            cube._platforms.push_back(collider->node().position());
        }
    }
    for (const auto* loot : level->node().get_all_in_children<Loot>()) {
        if (loot->is_shown()) {
            cube._loot.push_back(loot->node().position() + top_to_cell);
        }
    }
    return cube;
}

} // namespace

// The pointer leads into `_controls`, so it holds only while this state lives and that list is
// unchanged.
const DriverState::Control* DriverState::find_control(std::string_view id) const {
    // Of two with one id, such as the close buttons of two pop-ups, the later lies on top.
    const auto found = std::ranges::find(_controls.rbegin(), _controls.rend(), id, &Control::_id);
    return found != _controls.rend() ? &*found : nullptr;
}

// The match heeds case and stays within one label, so words split over two labels are not found.
// An empty `part` is found in any label, and then the answer is false only when there are no
// texts.
bool DriverState::shows_text(std::string_view part) const {
    return std::ranges::any_of(_texts, [part](const Label& label) { return label._text.find(part) != part.npos; });
}

DriverState observe(GameSession& session) {
    Scene& scene = session.scene();
    return {._window = std::string{to_string(session.components()._ui_controller->open_window())},
            ._popups = observe_popups(session),
            ._controls = observe_controls(scene),
            ._texts = observe_texts(scene),
            ._level = observe_level(session.components()),
            ._board = observe_board(session),
            ._map = observe_map(session),
            ._cube = observe_cube(session.components()),
            ._live = {scene.node_count(), scene.system<Tweens>().count(), scene.routines().count()}};
}

Vec2 flip_vertically(const Scene& scene, Vec2 position) {
    // The flip undoes itself: at a height of 960, y = 100 becomes 860, and 860 becomes 100.
    return {position.x, static_cast<float>(scene.screen()._size.y) - position.y};
}

} // namespace tw
