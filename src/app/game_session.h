#pragma once

#include "app/scene_context.h"
#include "core/catalogue/game_definition.h"
#include "engine/audio/audio_device.h"
#include "engine/render/assets.h"

#include <cstdint>
#include <memory>

namespace tw {

/// What a game is given by whoever runs it: the desktop, or the driver.
struct Host {
    const Clock& _clock;
    Application& _application;
    const PlatformServices& _platform;
    Screen _screen;
    std::int32_t _random_seed = 0;
    /// None plays in silence.
    std::unique_ptr<AudioDevice> _audio_device;
};

/// One run of one game: its content, and the scene that is built from it and started.
class GameSession {
public:
    /// Throws ContentError.
    GameSession(GameDefinition game, Host host);

    [[nodiscard]] const GameDefinition& game() const { return _game; }
    [[nodiscard]] Assets& assets() { return _assets; }
    [[nodiscard]] Scene& scene() { return _scene; }
    [[nodiscard]] Components& components() { return _components; }
    [[nodiscard]] Node& canvas() const { return _context._canvas; }

private:
    GameDefinition _game;
    Assets _assets;
    Random _random;
    Components _components;
    /// After all that its components refer to, so that it ends first.
    Scene _scene;
    SceneContext _context;
};

} // namespace tw
