#pragma once

#include "engine/scene/component.h"

namespace tw {

class GameBackgroundAmbientEffects;
class GameBackgroundAnimationController;

/// The scenery behind every menu and board: one drifting landscape and one ambient effect, both drawn at random.
class GameBackgroundController final : public Component {
public:
    GameBackgroundController(GameBackgroundAnimationController& animation_controller,
                             GameBackgroundAmbientEffects& ambient_effects);

    void init() { refresh(false); }
    /// New scenery: toned down behind a level, vivid behind the menus and the map.
    void refresh(bool is_game_background);
    /// As refresh(), unless a landscape is showing.
    void show(bool is_game_background);
    void stop();
    [[nodiscard]] bool is_stopped() const;

    [[nodiscard]] GameBackgroundAnimationController& animations() const {
        return _game_background_animation_controller;
    }

private:
    GameBackgroundAnimationController& _game_background_animation_controller;
    GameBackgroundAmbientEffects& _game_background_ambient_effects;
};

} // namespace tw
