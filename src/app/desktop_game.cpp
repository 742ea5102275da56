#include "app/desktop_game.h"

#include "platform/game_link.h"

namespace tw {
namespace {

std::filesystem::path logo_of(const GameDefinition& game) {
    return game._folder / "art" / "logo.svg";
}

} // namespace

DesktopGame::DesktopGame(GameDefinition game, IVec2 window_size)
    : _application(game._name, game._title),
      _window({._title = game._title, ._class = store_identifier_of(game._name), ._size = window_size}),
      _services(_clock, _application.info(), _renderer, logo_of(game)),
      _session(std::move(game), {._clock = _clock,
                                 ._application = _application,
                                 ._platform = _services.services(),
                                 ._screen = screen_of(_window),
                                 ._random_seed = static_cast<std::int32_t>(_clock.utc_now()._ticks),
                                 ._audio_device = make_speakers()}),
      _loop(_window, _renderer, _session.scene(), _application, _services) {
    _window.set_icon(logo_of(_session.game()));
}

} // namespace tw
