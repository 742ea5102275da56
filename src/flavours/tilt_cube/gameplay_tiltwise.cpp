/*
 * Connects the cube game to the game flow. init() must come first: it stores the shared services
 * and completes the set of components that level_load() copies into each level before activating
 * it. From then on the level runs itself and reports a win through a callback. Unloading clears
 * the trail, hides the results and destroys the level. Results and hints act on the loaded level,
 * while the difficulty only switches the lighting and bloom.
 */
#include "flavours/tilt_cube/gameplay_tiltwise.h"

#include "core/catalogue/all_levels.h"
#include "core/components.h"
#include "core/levels/levels_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "flavours/tilt_cube/level_control.h"
#include "flavours/tilt_cube/level_result_manager.h"
#include "flavours/tilt_cube/paths_controller.h"
#include "flavours/tilt_cube/player_input_catcher.h"
#include "flavours/tilt_cube/sounds_effects.h"
#include "flavours/tilt_cube/style_control.h"
#include "presentation/camera/camera_control.h"
#include "presentation/sound/audio_effects.h"

namespace tw {

namespace {

constexpr float hard_from = 0.666F;

} // namespace

void GameplayTiltwise::init(Components& components, const AllLevels& all_levels, Callback on_win_callback,
                            Callback on_lost_callback, float /*difficulty*/) {
    _components = &components;
    _all_levels = &all_levels;
    _on_win_callback = std::move(on_win_callback);
    _on_lost_callback = std::move(on_lost_callback);

    TiltComponents& tilt = _definition._tilt;
    tilt._components = &components;
    tilt._sound_effects->init(std::bind_front(&GameplayTiltwise::play_function, this));
    // The input catcher is built from the same set that will hold it, so the components are filled
    // in beforehand. Levels receive the pointer because they copy the set later.
    tilt._player_input_catcher = &PlayerInputCatcher::create_instance(_definition._player_input_catcher_template, tilt);
    components._levels_manager->scenarios_add(_scenarios);
}

void GameplayTiltwise::difficulty_set(float difficulty) {
    // Only a crossing applies a preset: 0.5 to 0.7 sets the hard one, 0.7 to 0.9 does nothing. The
    // initial -1 counts as easy, so a first value of 0.3 leaves the lights as they were set up.
    if (difficulty < hard_from && _difficulty >= hard_from) {
        apply(_definition._render_pipeline_easy);
    } else if (difficulty >= hard_from && _difficulty <= hard_from) {
        apply(_definition._render_pipeline_hard);
    }
    _difficulty = difficulty;
}

void GameplayTiltwise::level_load(int game_mode, int level_index) {
    const LevelData& data = _all_levels->_levels_sequences.at(game_mode)._levels_data.at(level_index);
    if (!data._level_template) {
        return;
    }
    LevelControl& level =
        _definition._level_builder(*data._level_template, _components->_levels_manager->level_parent_transform());
    _level_control_loaded = &level;
    // These fields have to be filled while the level is still inactive, since enabling it uses the
    // components at once.
    level._tilt = _definition._tilt;
    level._cube_template = _definition._cube_template;
    level._target_reached_callback = [this] { target_reached_callback(); };

    // The camera is fitted before activation, because enabling the level hides the fitting box and
    // moves the level far down to begin its rise.
    _components->_camera_control->fit_orthographic(*level.definition()._fitting_view_cube_transform,
                                                   *level.definition()._camera_reference_transform,
                                                   _definition._level_alignment_from_top);
    const Color background = _definition._tilt._style_control->current_style_group_get_background_color();
    // A background with zero alpha counts as not set and gives white.
    _components->_main_camera->set_background_color(background.a == 0.0F ? colors::white : background);

    level.node().set_active(true);
    _definition._tilt._paths_controller->clear_all();
}

void GameplayTiltwise::level_unload() {
    _definition._tilt._paths_controller->clear_all();
    _definition._level_result_manager->hide_results();
    // The handle is emptied before the level shuts down, so level_control_loaded() is already null
    // by then and a second unload skips this block.
    if (const Handle<LevelControl> level = std::exchange(_level_control_loaded, nullptr)) {
        level->node().set_active(false);
        level->node().destroy();
    }
    _components->_main_camera->set_background_color(colors::white);
}

void GameplayTiltwise::level_ended_action(LevelCompleteCallback on_complete_callback) {
    if (_level_control_loaded) {
        _definition._level_result_manager->show_results(_level_control_loaded->get_loot_caught(),
                                                        std::move(on_complete_callback));
    }
}

// The hint call stands last in the chain because it changes the cube; the result is true only when
// a hint was really switched on.
bool GameplayTiltwise::booster_call(int /*booster_id*/) {
    // A won level stays loaded under its results, and a hint there would show nothing that the player could use.
    return _level_control_loaded && _components->_levels_manager->is_level_running() &&
           _level_control_loaded->show_hints_for_cube();
}

void GameplayTiltwise::play_function(const std::shared_ptr<const AudioClip>& clip, float volume) const {
    constexpr AudioChannelName channel = AudioChannelName::BackgroundEffect;
    _components->_audio_effects->audio_effect_play_in_channel(
        channel, SoundEffectData{SoundEffectName::CustomForFlavor, clip, channel, volume}, false);
}

void GameplayTiltwise::apply(const RenderPreset& preset) const {
    for (Light* light : _definition._lights) {
        // Every light that isn't ambient takes the directional intensity, whatever its kind.
        light->set_intensity(light->kind() == Light::Kind::ambient ? preset._ambient_intensity
                                                                   : preset._directional_intensity);
    }
    _components->_main_camera->set_bloom_intensity(preset._bloom_intensity);
}

} // namespace tw
