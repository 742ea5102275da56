/*
 * Runs one level from its rise to its target. Enabling wires the detectors and the loot and then
 * tweens the whole level upwards; only the end of that tween spawns the first cube. A fall retires
 * the front cube and spawns a replacement at once. Caught loot raises the counters, which go to
 * the levels manager and can bring in a hidden group. Reaching the target cuts the cubes off from
 * input and reports the win.
 */
#include "flavours/tilt_cube/level_control.h"

#include "board/drawer/boosters.h"
#include "board/drawer/toss_drawer.h"
#include "core/components.h"
#include "core/events/vfx_events.h"
#include "core/levels/levels_manager.h"
#include "engine/hub.h"
#include "engine/tween/tweens.h"
#include "flavours/tilt_cube/cube_controller.h"
#include "flavours/tilt_cube/level_layout.h"
#include "flavours/tilt_cube/loot.h"
#include "flavours/tilt_cube/paths_controller.h"
#include "flavours/tilt_cube/player_input_catcher.h"
#include "flavours/tilt_cube/sounds_effects.h"
#include "flavours/tilt_cube/style_control.h"
#include "presentation/camera/camera_control.h"
#include "presentation/sound/audio_effects.h"

namespace tw {

namespace {

using Sound = SoundsEffects::SoundEffectName;

constexpr Vec3 appear_effect_start_offset{0.0F, 20.0F, 0.0F};
constexpr Seconds appear_effect_duration = 1s;
// Factors for the 20-unit start offset: -2 starts a node 40 units below its place, and 1 starts it
// 20 units above.
constexpr float from_far_below = -2.0F;
constexpr float from_above = 1.0F;
constexpr Seconds fallen_cube_lifetime = 1.5s;
constexpr Seconds booster_flight_duration = 3s;

} // namespace

CubeController* LevelControl::newest_cube() const {
    return _cubes_list.empty() ? nullptr : _cubes_list.back().get();
}

bool LevelControl::show_hints_for_cube() const {
    CubeController* cube = newest_cube();
    if (cube == nullptr || cube->is_marked_for_destroy() || cube->is_hint_enabled()) {
        return false;
    }
    cube->hint_enable();
    return true;
}

void LevelControl::on_enable() {
    _definition._fitting_view_cube_transform->set_active(false);
    for (const Node* holder : _definition._hidden_holders) {
        for (Node* part : holder->children()) {
            part->set_active(false);
            // Hidden parts are set up although they are inactive, so that their loot and style are
            // ready when the group is revealed.
            set_up_part(*part);
        }
    }
    _points = 0;
    _definition._fall_detector->enter_callback = [this](Node&, Node&) { detected_fall(); };
    _definition._target_detector->enter_callback = [this](Node&, Node&) { detected_target(); };
    for (const Node* holder : {_definition._loot_holder, _definition._platforms}) {
        for (const Node* part : holder->children()) {
            set_up_part(*part);
        }
    }
    _tilt._player_input_catcher->fit_to_screen();
    _tilt._player_input_catcher->screen_bottom_right_in_world_set(_definition._screen_bottom_right_in_world);
    appear_effect(node(), from_far_below, false, [this] { spawn_cube(); });
}

void LevelControl::on_disable() {
    // Without this, a level disabled during its rise could still finish the tween and spawn a
    // cube.
    tween::kill(node());
    // The list is emptied before the cubes are destroyed, so newest_cube() finds none meanwhile. A
    // handle may be empty if its cube has already gone.
    for (const Handle<CubeController>& cube : std::exchange(_cubes_list, {})) {
        if (cube) {
            cube->destroy_from_outside();
        }
    }
}

void LevelControl::set_up_part(const Node& part) {
    if (const auto* loot = part.get<Loot>()) {
        loot->definition()._area_detector->enter_callback = [this](Node& area, Node&) { loot_catch(area); };
        loot->show(true);
    }
    StyleControl::style_control_init(part, *_tilt._style_control);
}

void LevelControl::appear_effect(Node& transform, float direction, bool play_ta_da, Callback on_complete) const {
    // The final place is read before the node is displaced, so callers must pass a node that
    // already stands where it should end.
    const Vec3 place = transform.position();
    transform.set_position(place + direction * appear_effect_start_offset);
    tween::move(transform, place, appear_effect_duration)
        .ease(Ease::out_cubic)
        .on_complete([this, play_ta_da, on_complete = std::move(on_complete)] {
            if (play_ta_da) {
                _tilt._components->_audio_effects->play_ui_ta_da();
            }
            if (on_complete) {
                on_complete();
            }
        });
}

void LevelControl::spawn_cube() {
    Node& object = _cube_template(node());
    object.set_position(_definition._initial_place_transform->local_position() + _definition._spawn_offset);
    if (auto* cube = object.get<CubeController>()) {
        // The cube registers with the input catcher as soon as it is enabled, so its components
        // are set while it is inactive.
        cube->_tilt = _tilt;
        // Landings are passed on through the level's own signal, so listeners stay connected when
        // a fallen cube is replaced.
        cube->_callback_fall_on_platform.connect(
            *this, [this](bool had_landed) { _callback_fall_on_platform.emit(had_landed); });
        _cubes_list.emplace_back(cube);
    }
    object.set_active(true);
}

void LevelControl::detected_fall() {
    if (_cubes_list.empty()) {
        return;
    }
    _cubes_list.front()->delayed_destroy(fallen_cube_lifetime);
    // The fallen cube leaves the list now, though its node lives on for 1.5 s, so hints and the
    // target no longer concern it.
    _cubes_list.erase(_cubes_list.begin());
    _tilt._paths_controller->active_close();
    spawn_cube();
    _tilt._sound_effects->play(Sound::fall_death);
}

void LevelControl::detected_target() {
    // A won cube stays on its target under the results: a touch that came just after the last swipe would roll it
    // on. The next level, or the same one again, makes a cube of its own that takes input.
    for (const Handle<CubeController>& cube : _cubes_list) {
        if (cube) {
            _tilt._player_input_catcher->active_cube_register(false, *cube);
        }
    }
    _tilt._sound_effects->play(Sound::at_target);
    _target_reached_callback();
    _callback_at_target.emit();
}

void LevelControl::loot_catch(const Node& loot_game_object) {
    // The callback hands over the detector's node, so the loot is looked up through its parents.
    const auto* loot = loot_game_object.get_in_parents<Loot>();
    if (loot == nullptr) {
        return;
    }
    _points += loot->definition()._points;
    loot->show(false);
    _tilt._sound_effects->play(Sound::loot_star);
    if (loot->definition()._is_star) {
        _callback_star_collected.emit();
        // Equality makes the reveal happen once, at the star that reaches the number; further
        // stars don't repeat it.
        if (++_stars_caught_counter == LevelLayout::stars_needed_for_hidden_platform) {
            show_hidden_if_can();
        }
    }
    if (loot->definition()._is_diamond) {
        ++_diamond_caught_counter;
        reward_diamond(loot->node().position());
    }
    // Reported after the counters are raised, so the total includes this piece: two stars and a
    // diamond give 3. Points are kept apart from it.
    _tilt._components->_levels_manager->from_level_update_result(get_loot_caught());
}

void LevelControl::reward_diamond(Vec3 position) const {
    constexpr BoosterType hint = BoosterType::show_possible_moves;
    const Components& components = *_tilt._components;
    components._booster->update(hint, 1, booster_flight_duration);
    // The button's place is on the canvas while the loot's is in the world, so it is converted to
    // give the flight two ends in one space. The flight and the booster update share one duration
    // to keep them in step.
    const Vec3 button = components._camera_control->convert_canvas_position_to_world(
        components._toss_drawer->get_booster_button_position_on_canvas(hint));
    hub().publish(EventMoving{{position, button}, {colors::cyan}, booster_flight_duration});
}

void LevelControl::show_hidden_if_can() {
    // The index moves on with each reveal, so every call takes the next group; when none is left,
    // the trail isn't touched either.
    if (_hidden_groups_shown >= _definition._hidden_holders.size()) {
        return;
    }
    for (Node* part : _definition._hidden_holders[_hidden_groups_shown++]->children()) {
        part->set_active(true);
        // Each part drops in on a tween of its own and plays the sound when it arrives.
        appear_effect(*part, from_above, true, {});
    }
    _tilt._paths_controller->clear_inactive();
}

} // namespace tw
