#pragma once

#include "engine/render/renderer.h"
#include "platform/frame_pacer.h"
#include "platform/window_events.h"

namespace tw {

class DesktopApplication;
class DesktopServices;

/// The part of a window that the game fills: all of it, or the middle when the window is wider than 3:4.
struct Viewport {
    IVec2 _offset{0};
    IVec2 _size{0};

    [[nodiscard]] static Viewport within(IVec2 window_size);
};

/// What a scene in that window takes for its screen.
[[nodiscard]] Screen screen_of(const Window& window);

/// Runs a scene in a window: hands it the player's input, steps it, and draws it when its picture has changed.
/// While the window is minimised the application is paused, and neither stepped nor drawn.
class GameLoop {
public:
    GameLoop(Window& window, Renderer& renderer, Scene& scene, DesktopApplication& application,
             DesktopServices& services);

    /// Returns when the application has quit, and the scene has been told.
    void run();
    /// Waits for the next step or event, and does what is due then.
    void run_once();

private:
    void handle(InputEvent event);
    void handle(WindowChange change);
    void set_paused(bool is_paused);

    Window& _window;
    Renderer& _renderer;
    Scene& _scene;
    DesktopApplication& _application;
    DesktopServices& _services;
    FramePacer _pacer;
    bool _is_paused = false;
    bool _is_focused = true;
};

} // namespace tw
