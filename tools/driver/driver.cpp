/*
 * Drives a game session in place of a player: each input goes into the scene's input system and is
 * followed by one frame. Positions outside count from the top left of the window and inside from
 * the bottom left of the scene's column, so point() converts on the way in, state() and
 * from_scene() on the way out. Frames pass in step(), which runs the clock and the services before
 * the scene. Pictures are drawn on request, apart from the frames, on a display made when first
 * needed.
 */
#include "driver/driver.h"

#include "core/save/controller/persistent_data_controller.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

namespace tw {
namespace {

/// The screen stands for a phone's, whatever its count of pixels.
constexpr float screen_height_in_inches = 5.0F;

void move_by(DriverState& state, Vec2 offset) {
    for (DriverState::Control& control : state._controls) {
        control._rect._min += offset;
    }
    for (DriverState::Label& text : state._texts) {
        text._rect._min += offset;
    }
    if (state._board) {
        for (std::vector<DriverState::Cell>& row : state._board->_cells) {
            for (DriverState::Cell& cell : row) {
                cell._at += offset;
            }
        }
        for (DriverState::Cell& tile : state._board->_outside) {
            tile._at += offset;
        }
    }
    if (state._map) {
        for (DriverState::Location& location : *state._map) {
            location._at += offset;
        }
    }
}

VirtualClock clock_at(std::optional<DateTime> date) {
    VirtualClock clock;
    clock.set_utc_now(date.value_or(clock.utc_now()));
    return clock;
}

} // namespace

// The renderer is declared after the window, so it is built once the window exists and destroyed
// before it.
struct Driver::Display {
    explicit Display(IVec2 size) : _window({._size = size, ._is_offscreen = true}) {}

    Window _window;
    Renderer _renderer;
};

Driver::Driver(const DriverOptions& options) : Driver(options, load_game_definition(options._game_folder)) {}

// The order of the members matters: the services use the clock and the application, and the
// session uses all three. The title is read before the game is moved into the session. The capture
// callback reaches members built after the services, so it must not run before construction ends.
// A window 960 pixels high gives 960 / 5 = 192 dots per inch.
Driver::Driver(const DriverOptions& options, GameDefinition game)
    : _clock(clock_at(options._date)),
      _application(game._title, options._data_folder),
      _services(_clock, _application, [this](Scene&) { return column_shot(); }),
      _session(std::move(game), {._clock = _clock,
                                 ._application = _application,
                                 ._platform = _services.services(),
                                 ._screen = {Viewport::within(options._size)._size,
                                             static_cast<float>(options._size.y) / screen_height_in_inches},
                                 ._random_seed = options._seed}),
      _window_size(options._size) {
    step();
}

Driver::~Driver() {
    _session.scene().notify_quit();
}

void Driver::back() {
    send(KeyInput{Key::escape});
}

void Driver::type(std::string text) {
    send(TextInput{std::move(text)});
}

void Driver::tap(Vec2 position) {
    down(position);
    up(position);
}

// The state gives window pixels, so the middle of the rectangle can go straight to tap(). A
// disabled control is tapped like any other.
void Driver::press(std::string_view id) {
    const DriverState now = state();
    const DriverState::Control* control = now.find_control(id);
    if (control == nullptr) {
        throw std::runtime_error(fmt::format("no control {} is on screen", id));
    }
    tap(control->_rect.center());
}

void Driver::drag(Vec2 from, Vec2 to, int frames) {
    down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // The fraction ends at exactly 1, so the last move lands on `to`: from x = 0 to 120 in 12
        // frames goes by tens. With the press and the lift, a drag takes `frames` + 2 frames.
        move(tw::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    up(to);
}

void Driver::resize(IVec2 window_size) {
    _window_size = window_size;
    Scene& scene = _session.scene();
    scene.set_screen({Viewport::within(window_size)._size, scene.screen()._dpi});
}

void Driver::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // However slow the disk, a save takes one frame, so that the same commands give the same answers.
        _session.components()._persistent_data_controller->wait_for_writer();
        _clock.advance(frame_duration);
        _services.update();
        if (!_is_paused) {
            _session.scene().step();
        }
    }
}

void Driver::wait(Seconds span) {
    step(round_to_int(span / frame_seconds));
}

void Driver::set_paused(bool is_paused) {
    // Setting the same value again does not notify the scene twice, but still passes a frame.
    if (std::exchange(_is_paused, is_paused) != is_paused) {
        _session.scene().notify_pause(is_paused);
    }
    step();
}

DriverState Driver::state() {
    DriverState state = observe(_session);
    move_by(state, Vec2{column()._offset});
    state._opened = _application.opened();
    // The earlier count is taken as the first member is initialised, so errors logged while the
    // session is built are included, but not those from loading the game definition.
    state._errors = log::error_count() - _errors_before;
    return state;
}

Bitmap Driver::shot() {
    Renderer& renderer = display();
    renderer.draw(_session.scene(), column()._offset);
    return renderer.read_window_pixels(window_size());
}

Bitmap Driver::column_shot() {
    Renderer& renderer = display();
    renderer.draw(_session.scene());
    return renderer.read_pixels();
}

Renderer& Driver::display() {
    const IVec2 window = window_size();
    // After a resize the next picture replaces the display, so a Renderer reference must not be
    // kept across calls.
    if (!_display || _display->_window.size_in_pixels() != window) {
        _display = std::make_unique<Display>(window);
    }
    return _display->_renderer;
}

Vec2 Driver::from_scene(Vec2 scene_position) {
    return flip_vertically(_session.scene(), scene_position) + Vec2{column()._offset};
}

void Driver::point(PointerEdge edge, Vec2 position) {
    // With a column 800 pixels high at offset (300, 0), the window's (350, 100) becomes (50, 100)
    // in the column and (50, 700) in the scene.
    send(PointerInput{edge, flip_vertically(_session.scene(), position - Vec2{column()._offset})});
}

void Driver::send(InputEvent event) {
    // While paused an event is dropped, not queued, though its frame still passes on the clock.
    if (!_is_paused) {
        _session.scene().system<Input>().push(std::move(event));
    }
    step();
}

} // namespace tw
