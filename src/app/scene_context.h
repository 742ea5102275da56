#pragma once

#include "core/components.h"
#include "engine/scene/scene.h"

namespace tw {

class Application;
class Assets;
class ContentFolders;
struct GameDefinition;
struct PlatformServices;

/// What the builders of a game's scene work with. It lives as long as the scene, so templates may keep it.
struct SceneContext {
    Scene& _scene;
    Components& _components;
    const GameDefinition& _game;
    /// The game's folder, ahead of the common content.
    const ContentFolders& _content;
    Assets& _assets;
    Application& _application;
    const PlatformServices& _platform;
    /// The parent of the controllers that show nothing themselves.
    Node& _controllers;
    /// The parent of all that the camera sees.
    Node& _world;
    /// The root of the interface.
    Node& _canvas;

    /// Adds a controller on a node of its own.
    template <class Controller, class... Args>
    Controller& add_controller(std::string name, Args&&... args) const {
        return _controllers.create_child(std::move(name)).add<Controller>(std::forward<Args>(args)...);
    }
};

} // namespace tw
