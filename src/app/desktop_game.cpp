#include "app/desktop_game.h"

namespace tw {

DesktopGame::DesktopGame(GameDefinition game, IVec2 window_size)
    : _application(game._name, game._title),
      _window({._title = game._title, ._class = "tilewright-" + game._name, ._size = window_size}),
      _session(std::move(game), {._clock = _clock,
                                 ._application = _application,
                                 ._screen = screen_of(_window),
                                 ._random_seed = static_cast<std::int32_t>(_clock.utc_now()._ticks),
                                 ._audio_device = make_speakers()}),
      _loop(_window, _session.scene(), _application) {
    _window.set_icon(_session.game()._folder / "art" / "logo.svg");
}

} // namespace tw
