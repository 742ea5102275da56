#include "board/tiles/tile_control.h"

#include "board/board_objects_control.h"
#include "board/feedback/board_events.h"
#include "board/model/board_logical_state.h"
#include "core/components.h"
#include "core/input/touch_controller.h"
#include "core/progress/user_prizes.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "presentation/appearance/indication_frames.h"
#include "presentation/appearance/tiles_appearance.h"

#include <glm/common.hpp>
#include <utility>

namespace tw {

namespace {

/// The frames lie just in front of the face, which is half the touch volume's depth away.
constexpr float frames_depth_share = 0.49F;
/// In front of the frames, whose dot it must not hide behind.
constexpr float strike_mark_gap_to_face = 0.02F;
/// For a tile already on its way to the outside list, whose place there moves.
constexpr Seconds turn_to_new_place_duration = 0.3s;

std::optional<Color> prize_color_of(const TileState& state, const Components& components) {
    const auto type = static_cast<BoosterType>(state._tile_int_value);
    if (!state.tile_value_is_booster() || type == BoosterType::add_one_good || components._user_prizes == nullptr) {
        return std::nullopt;
    }
    const PrizeTemplate* prize = components._user_prizes->find_prize_template(type);
    return prize != nullptr ? std::optional{prize->_color} : std::nullopt;
}

} // namespace

void TileControl::init(BoardObjectsControl& board_objects_control, std::uint32_t unique_id, TileStatePtr tile_state,
                       TileMeshType tile_mesh_type, const TileSize& tile_size) {
    _board_objects_control = &board_objects_control;
    _unique_id = unique_id;
    _tile_mesh_type = tile_mesh_type;
    _tile_size = tile_size;
    reset_scale();
    change_tile_state(std::move(tile_state));
    _default_color =
        prize_color_of(*_tile_state, board_objects_control.components()).value_or(get_current_color_by_identifier());

    collider_scale(is_outside() ? collider_outside() : _tile_size._collider_inside);
    // A border piece does not fill its cell, and a whole cell's collider would take the touches of the tiles beside it.
    _parts._box_collider.set_enabled(!is_border());
    const float face_z = _parts._box_collider.size().z * frames_depth_share;
    indication_frames().position(face_z);
    _parts._strike_mark.node().set_local_position({0.0F, 0.0F, -(face_z + strike_mark_gap_to_face)});
    indication_frames().init(!_tile_state->tile_value_is_booster());
    board_objects_control._tiles_list.push_back(this);
}

void TileControl::destroy(TileControl* tile_control) {
    if (is_destroyed(tile_control)) {
        return;
    }
    tile_control->_is_marked_to_destroy = true;
    std::erase(tile_control->_board_objects_control->_tiles_list, tile_control);
    tile_control->tween_kill_any(true);
    tile_control->appearance().tile_look_control_unregister(*tile_control, tile_control->_tile_last_look_identifier);
    // Its object lasts to the end of the frame, and must not take a touch from the tile that replaces it.
    tile_control->_parts._box_collider.set_enabled(false);
    tile_control->node().destroy();
}

bool TileControl::is_destroyed(const TileControl* tile_control) {
    return tile_control == nullptr || tile_control->_is_marked_to_destroy;
}

void TileControl::OnTouchDown() {
    if (_tile_state->_is_immovable) {
        publish_effect<EventStop>(hub(), node().position(), colors::red);
    } else if (accepts_touches()) {
        _board_objects_control->tile_on_mouse_down(*this);
    }
}

void TileControl::OnTouchUp() {
    // A die may have gone over to the rival since the press, and whatever waits for this release must still end.
    if (!_is_marked_to_destroy) {
        _board_objects_control->tile_on_mouse_up(*this);
    }
}

bool TileControl::accepts_touches() const {
    return !_is_marked_to_destroy && !_tile_locked_for_touch && !_board_objects_control->is_valid_solution();
}

IVec2 TileControl::position_in_board() const {
    return _tile_state->_tile_position;
}

bool TileControl::is_outside() const {
    return BoardLogicalState::is_invalid_position(_tile_state);
}

bool TileControl::is_border() const {
    return _tile_state->tile_value_is_border();
}

TilesAppearance& TileControl::appearance() const {
    return *_board_objects_control->components()._tiles_appearance;
}

void TileControl::indication_enable(IndicationType indication_type, bool is_enable, Color color) const {
    indication_frames().indication_enable(indication_type, is_enable, color);
}

void TileControl::strike_mark_enable(bool is_enable) const {
    _parts._strike_mark.set_enabled(is_enable);
}

void TileControl::position_in_outside_list_set(Vec3 local_position, Seconds slide_duration) {
    const bool is_moved = _position_in_outside_list != local_position;
    _position_in_outside_list = local_position;
    if (!is_outside()) {
        return;
    }
    if (_is_on_way_to_outside_list) {
        // Were it to jump, its motion would still end where the place used to be, which may be off the window now.
        if (is_moved) {
            move_to_position_in_outside_list(slide_duration > Seconds{0} ? slide_duration : turn_to_new_place_duration,
                                             Motion::slide, {});
        }
    } else if (slide_duration <= Seconds{0}) {
        node().set_local_position(local_position);
    } else if (is_moved) {
        slide_to_position_in_outside_list(slide_duration);
    }
}

void TileControl::slide_to_position_in_outside_list(Seconds duration) {
    move_to_position_in_outside_list(duration, Motion::slide, {});
}

void TileControl::glide_to_position_in_outside_list(Seconds duration, Callback on_arrived) {
    move_to_position_in_outside_list(duration, Motion::glide, std::move(on_arrived));
}

void TileControl::move_to_position_in_outside_list(Seconds duration, Motion motion, Callback on_arrived) {
    if (!_position_in_outside_list || !is_outside()) {
        return;
    }
    if (_is_on_way_to_outside_list) {
        // Left to run, the older motion would end on top of this one and let the tile take touches too early.
        tween::kill(node());
        reset_scale();
    }
    _on_arrival_in_outside_list = [waiting = std::exchange(_on_arrival_in_outside_list, {}),
                                   on_arrived = std::move(on_arrived)] {
        if (waiting) {
            waiting();
        }
        if (on_arrived) {
            on_arrived();
        }
    };
    _is_on_way_to_outside_list = true;
    lock_for_touch_lock();
    Callback arrive = [this] {
        _is_on_way_to_outside_list = false;
        std::exchange(_on_arrival_in_outside_list, {})();
        lock_for_touch_unlock();
    };
    if (motion == Motion::glide) {
        physical_glide(*_position_in_outside_list, duration, std::move(arrive));
    } else {
        physical_slide(*_position_in_outside_list, duration, std::move(arrive));
    }
}

void TileControl::collider_scale(Vec3 size) const {
    if (!_is_use_custom_collider) {
        _parts._box_collider.set_size(size);
    }
}

void TileControl::touch_reach_outside_limit(Vec2 reach) {
    _touch_reach_outside_most = reach;
    // A booster brings a touch area of its own, which no size class changes, and it only ever lies outside.
    if (_is_use_custom_collider) {
        _parts._box_collider.set_size(within_touch_reach(_custom_collider_size));
    } else if (is_outside()) {
        adjust_for_outside_the_board();
    }
}

Vec3 TileControl::collider_outside() const {
    return within_touch_reach(_tile_size._collider_outside);
}

Vec3 TileControl::within_touch_reach(Vec3 collider) const {
    return {glm::min(Vec2{collider}, 1.0F + 2.0F * _touch_reach_outside_most), collider.z};
}

float TileControl::get_real_half_size_z() const {
    return _tile_size._scale.z * _parts._box_collider.size().z * 0.5F;
}

Vec3 TileControl::get_face_plane_z_in_world(int level) const {
    return {0.0F, 0.0F, -get_real_half_size_z() * static_cast<float>(2 * level + 1)};
}

Vec3 TileControl::tile_get_world_position_from_cursor_on_plane(int level, Vec2 offset_in_pixels) const {
    const Components& components = _board_objects_control->components();
    // A mouse can leave the window, and a tile that followed it there could never be picked up again.
    const Vec2 point = glm::clamp(components._touch_controller->get_pointer_position() + offset_in_pixels, Vec2{0.0F},
                                  Vec2{scene().screen()._size});
    const Ray ray = components._main_camera->screen_to_ray(point);
    const std::optional<float> distance = ray.distance_to_plane(get_face_plane_z_in_world(level), {0.0F, 0.0F, 1.0F});
    const Vec3 face = distance ? ray.at(*distance) : Vec3{0.0F};
    return face + Vec3{0.0F, 0.0F, get_real_half_size_z()};
}

} // namespace tw
