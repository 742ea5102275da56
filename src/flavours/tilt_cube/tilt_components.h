#pragma once

namespace tw {

class PathsController;
class PlayerInputCatcher;
class SoundsEffects;
class StyleControl;
struct Components;

/// What the levels and cubes work with. All of it lives as long as the scene.
struct TiltComponents {
    Components* _components = nullptr;
    PathsController* _paths_controller = nullptr;
    PlayerInputCatcher* _player_input_catcher = nullptr;
    SoundsEffects* _sound_effects = nullptr;
    StyleControl* _style_control = nullptr;
};

} // namespace tw
