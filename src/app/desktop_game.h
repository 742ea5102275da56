#pragma once

#include "app/game_session.h"
#include "platform/desktop_application.h"
#include "platform/desktop_services.h"
#include "platform/game_loop.h"
#include "platform/window.h"

#include <future>

namespace tw {

/// One game in a window of the desktop, on the real clock and with the desktop's services.
class DesktopGame {
public:
    /// Zero asks for a window that fits the screen. Throws ContentError or DisplayError.
    explicit DesktopGame(GameDefinition game, IVec2 window_size = IVec2{0});

    [[nodiscard]] Scene& scene() { return _session.scene(); }
    [[nodiscard]] GameLoop& loop() { return _loop; }

private:
    /// Drawn while the window opens.
    std::future<Bitmap> _icon;
    SystemClock _clock;
    DesktopApplication _application;
    Window _window;
    /// The games share one folder of drawn pictures, since they share their scenery.
    Renderer _renderer{Renderer::Smoothing::automatic, _application.info()._cache_folder.parent_path() / "pictures"};
    DesktopServices _services;
    GameSession _session;
    GameLoop _loop;
};

} // namespace tw
