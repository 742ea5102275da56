/*
 * Brings up one game on the desktop by constructing the members in the order the class declares
 * them. That order carries the dependencies: the services use the clock and the renderer, the
 * session uses the services and the window's screen, and the loop ties them all together. The logo
 * is drawn on another thread meanwhile.
 */
#include "app/desktop_game.h"

#include "engine/content.h"
#include "engine/log.h"
#include "platform/game_link.h"

namespace tw {
namespace {

constexpr int icon_size = 128;

std::filesystem::path logo_of(const GameDefinition& game) {
    return game._folder / "art" / "logo.svg";
}

/// Empty where the logo cannot be drawn, which leaves the desktop's own icon.
Bitmap draw_icon(const std::filesystem::path& logo) {
    // A missing or broken logo costs only the icon: the error is logged here and does not reach
    // the constructor through the future.
    try {
        return Bitmap::from_svg(read_content_file(logo), IVec2{icon_size});
    } catch (const std::runtime_error& error) {
        log::warning("DesktopGame, no icon for the window: {}", error.what());
        return {};
    }
}

} // namespace

// The game is moved into the session, so members that read its name, title or folder must be
// declared before the session.
DesktopGame::DesktopGame(GameDefinition game, IVec2 window_size)
    : _icon(std::async(std::launch::async, draw_icon, logo_of(game))),
      _application(game._name, game._title),
      _window({._title = game._title, ._class = store_identifier_of(game._name), ._size = window_size}),
      _services(_clock, _application.info(), _renderer, logo_of(game)),
      _session(std::move(game), {._clock = _clock,
                                 ._application = _application,
                                 ._platform = _services.services(),
                                 ._screen = screen_of(_window),
                                 ._random_seed = static_cast<std::int32_t>(_clock.utc_now()._ticks),
                                 ._audio_device = make_speakers()}),
      _loop(_window, _renderer, _session.scene(), _application, _services) {
    // Waits here if the drawing has not finished yet.
    _window.set_icon(_icon.get());
}

} // namespace tw
