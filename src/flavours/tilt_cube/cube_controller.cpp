/*
 * Drives one cube from landing to landing. A contact that counts as a landing stops the body,
 * records the cell in a short history and on the trail, and tells the input catcher and the
 * listeners. A move tweens the node with gravity off and records its end cell in the same two
 * places. Once the cube is marked for destruction it is unregistered from input, and both paths
 * skip their records and callbacks. The shared components must be set before activation, because
 * enabling already uses them.
 */
#include "flavours/tilt_cube/cube_controller.h"

#include "engine/physics/falling_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "flavours/tilt_cube/common_variables.h"
#include "flavours/tilt_cube/paths_controller.h"
#include "flavours/tilt_cube/platform_spotter_control.h"
#include "flavours/tilt_cube/player_input_catcher.h"
#include "flavours/tilt_cube/sounds_effects.h"

namespace tw {

namespace {

constexpr std::size_t rounded_positions_history_max_size = 5;
constexpr Seconds move_duration = 0.45s;

} // namespace

CubeController::CubeController(CubeDefinition definition) : _definition(std::move(definition)) {
    _definition._rigidbody->_on_contact.connect(*this, [this](BoxCollider& other) { handle_unique_collision(other); });
}

Vec3 CubeController::round_position(Vec3 position) {
    // Cells are one unit wide with their middles at halves: 2.3 becomes round(1.8) + 0.5 = 2.5,
    // and -0.2 becomes round(-0.7) + 0.5 = -0.5.
    const auto to_middle = [](float value) { return static_cast<float>(round_to_int(value - 0.5F)) + 0.5F; };
    return {to_middle(position.x), to_middle(position.y), to_middle(position.z)};
}

void CubeController::rounded_positions_history_add_current() {
    const Vec3 cell = round_position(node().position());
    // An empty history differs from every cell, so the first one is always stored, while staying
    // in the last cell adds nothing. Exact comparison works because both sides come from the same
    // rounding.
    if (rounded_positions_history_get_last() != cell) {
        _rounded_positions_history_list.push_back(cell);
    }
    if (_rounded_positions_history_list.size() > rounded_positions_history_max_size) {
        _rounded_positions_history_list.erase(_rounded_positions_history_list.begin());
    }
}

std::optional<Vec3> CubeController::rounded_positions_history_get_last() const {
    if (_rounded_positions_history_list.empty()) {
        return std::nullopt;
    }
    return _rounded_positions_history_list.back();
}

std::optional<Vec3> CubeController::rounded_positions_history_get_one_before_last() const {
    if (_rounded_positions_history_list.size() < 2) {
        return std::nullopt;
    }
    return _rounded_positions_history_list[_rounded_positions_history_list.size() - 2];
}

void CubeController::move(Vec3 step, Callback on_done) {
    const Vec3 target = node().position() + step;
    _definition._rigidbody->set_gravity_enabled(false);
    _move = tween::move(node(), target, move_duration)
                .ease(Ease::out_expo)
                .on_complete([this, target, on_done = std::move(on_done)] {
                    // Gravity returns even for a cube marked for destruction, so it can go on
                    // falling until its node is destroyed. The history is updated before the
                    // callback, which therefore finds the new cell as the last one.
                    _definition._rigidbody->set_gravity_enabled(true);
                    if (!_is_marked_for_destroy) {
                        _tilt._paths_controller->active_add(round_position(target));
                        rounded_positions_history_add_current();
                        on_done();
                    }
                });
}

void CubeController::arrow_show(bool is_show) const {
    _definition._arrow_rect_transform->set_active(is_show);
}

void CubeController::arrow_point(Vec3 step) {
    const int angle = arrow_angle(step);
    _definition._arrow_rect_transform->set_local_euler({0.0F, 0.0F, static_cast<float>(angle)});
    // The arrow sits halfway towards the next cell: a step of {1, 0, 0} places it at {0.5, 0, 0},
    // and a step along the world's z moves it along the plane's y.
    _definition._arrow_rect_transform->set_local_position(Vec3{step.x, step.z, 0.0F} / 2.0F);
    if (_is_hint_enabled) {
        arrow_color_while_hint(angle);
    }
}

void CubeController::hint_enable() {
    if (std::exchange(_is_hint_enabled, true)) {
        return;
    }
    std::vector<std::shared_ptr<Material>> materials(_definition._cube_hint_sides_list.size());
    for (const CubeHintSide& side : _definition._cube_hint_sides_list) {
        // The list has one slot per side, so the sides' indices must be distinct and below their
        // count. An index beyond that throws, and a repeated one leaves another slot without a
        // material.
        materials.at(side._cube_material_index) = side._material;
    }
    _definition._top_mesh_renderer->set_materials(std::move(materials));
    _definition._top_mesh_renderer->node().set_active(true);
    _definition._hint_holder->set_active(true);
}

void CubeController::delayed_destroy(Seconds delay) {
    // A second call neither restarts nor shortens the delay that is already running.
    if (!_is_marked_for_destroy) {
        mark_for_destroy();
        start_routine(destroy_after(delay));
    }
}

void CubeController::destroy_from_outside() {
    mark_for_destroy();
    destroy_now();
}

void CubeController::on_enable() {
    _tilt._player_input_catcher->active_cube_register(true, *this);
    _definition._hint_holder->set_active(false);
}

void CubeController::on_disable() {
    _tilt._player_input_catcher->active_cube_register(false, *this);
}

void CubeController::on_update() {
    if (_is_hint_enabled) {
        for (const CubeHintSide& side : _definition._cube_hint_sides_list) {
            side._platform_spotter_control->show_and_update(true);
        }
    }
}

void CubeController::handle_unique_collision(const BoxCollider& other) {
    const Vec3 cell = round_position(node().position());
    const std::optional<Vec3> last = rounded_positions_history_get_last();
    // A landing needs a platform whose node lies below the cube's and a height other than that of
    // the last recorded cell. With the last cell at y 0.5, a contact at 0.6 rounds to 0.5 and is
    // ignored, while one at -1.4 rounds to -1.5 and counts. The first contact has no last cell to
    // compare with.
    if (_is_marked_for_destroy || other.tag() != CommonVariables::_tag_platform || (last && last->y == cell.y) ||
        other.node().position().y >= node().position().y) {
        return;
    }
    _tilt._paths_controller->active_add(cell);
    _definition._rigidbody->stop();
    rounded_positions_history_add_current();
    _tilt._player_input_catcher->cube_fall_on_platform();
    _tilt._sound_effects->play(SoundsEffects::SoundEffectName::fall_ground);
    play_fall_effect();
    // Sent before the flag is set, so the first landing reports false and later ones true.
    _callback_fall_on_platform.emit(_is_cube_landed_on_initial_platform);
    _is_cube_landed_on_initial_platform = true;
}

void CubeController::arrow_color_while_hint(int angle) const {
    for (const CubeHintSide& side : _definition._cube_hint_sides_list) {
        if (side._direction == angle) {
            for (MeshRenderer* part : _definition._arrow_parts_list) {
                part->set_color(side._color);
            }
        }
    }
}

void CubeController::play_fall_effect() const {
    Node& effect = _definition._fall_effect_template(node());
    effect.set_local_position(_definition._fall_ground_offset);
    effect.set_local_euler(_definition._fall_rotation);
    effect.set_active(true);
}

void CubeController::mark_for_destroy() {
    _is_marked_for_destroy = true;
    // Disabling unregisters too, but during a delayed destruction the node is still there, so
    // input has to be cut here.
    _tilt._player_input_catcher->active_cube_register(false, *this);
}

Routine CubeController::destroy_after(Seconds delay) {
    co_await wait_real(delay);
    destroy_now();
}

} // namespace tw
