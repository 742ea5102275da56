#pragma once

#include "core/flow/gameplay_control_interface.h"
#include "core/levels/level_scenarios.h"
#include "engine/scene/node.h"
#include "flavours/tilt_cube/tilt_components.h"

#include <functional>
#include <memory>
#include <vector>

namespace tw {

class AudioClip;
class LevelControl;
class LevelResultManager;
class LevelTemplate;
class Light;

/// How the levels are drawn. The flatter the light, the harder it is to tell heights apart.
struct RenderPreset {
    float _directional_intensity = 1.0F;
    float _ambient_intensity = 1.0F;
    float _bloom_intensity = 0.0F;
};

struct TiltwiseDefinition {
    /// The gameplay controller adds the registry and the input plane itself.
    TiltComponents _tilt;
    /// Builds a level, inactive, under the parent.
    std::function<LevelControl&(const LevelTemplate& level, Node& parent)> _level_builder;
    ObjectTemplate _cube_template;
    ObjectTemplate _player_input_catcher_template;
    float _level_alignment_from_top = 0.5F;
    std::vector<Light*> _lights;
    RenderPreset _render_pipeline_easy;
    RenderPreset _render_pipeline_hard;
    LevelResultManager* _level_result_manager = nullptr;
};

/// The game of the cube, as the game flow sees it: it loads and unloads the levels, shows their results and turns
/// the hint booster into a hint.
class GameplayTiltwise final : public GameplayControlInterface {
public:
    explicit GameplayTiltwise(TiltwiseDefinition definition) : _definition(std::move(definition)) {}

    void init(Components& components, const AllLevels& all_levels, Callback on_win_callback, Callback on_lost_callback,
              float difficulty) override;
    void difficulty_update(float difficulty) override { difficulty_set(difficulty); }
    void level_load(int game_mode, int level_index) override;
    void level_unload() override;
    [[nodiscard]] bool level_is_loaded() const override { return level_control_loaded() != nullptr; }
    void level_ended_action(LevelCompleteCallback on_complete_callback) override;
    [[nodiscard]] bool booster_call(int booster_id) override;

    /// Changes the preset when the difficulty crosses two thirds.
    void difficulty_set(float difficulty);

    /// Null while no level is loaded.
    [[nodiscard]] LevelControl* level_control_loaded() const { return _level_control_loaded.get(); }
    [[nodiscard]] PlayerInputCatcher& player_input_catcher_get() const {
        return *_definition._tilt._player_input_catcher;
    }

    /// Registered by init().
    std::vector<ScenarioType> _scenarios;

private:
    void target_reached_callback() const { _on_win_callback(); }
    void play_function(const std::shared_ptr<const AudioClip>& clip, float volume) const;
    void apply(const RenderPreset& preset) const;

    TiltwiseDefinition _definition;
    Handle<LevelControl> _level_control_loaded;
    float _difficulty = -1.0F;
};

} // namespace tw
