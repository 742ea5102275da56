/*
 * Sets up one run of a game in its constructor: the scene gets its screen and audio, build_scene
 * fills it through the shared context, and only then is it started.
 */
#include "app/game_session.h"

#include "app/scene_builder.h"
#include "engine/widgets/canvas.h"

namespace tw {

GameSession::GameSession(GameDefinition game, Host host)
    : _game(std::move(game)),
      _assets(ContentFolders::of_game(_game._folder)),
      _random(host._random_seed),
      _scene(host._clock, _random),
      _context{._scene = _scene,
               ._components = _components,
               ._game = _game,
               ._content = _assets.content(),
               ._assets = _assets,
               ._application = host._application,
               ._platform = host._platform,
               ._controllers = _scene.root().create_child("controllers"),
               ._world = _scene.root().create_child("world"),
               ._canvas = _scene.root().create_child("canvas")} {
    // Points into the session's own copy of the game, so it stays valid for as long as the session
    // does.
    _components._features = &_game._features;
    _scene.set_screen(host._screen);
    if (host._audio_device) {
        _scene.system<AudioOutput>().set_device(std::move(host._audio_device));
    }
    _context._canvas.add<Canvas>();
    build_scene(_context);
    _scene.start();
}

} // namespace tw
