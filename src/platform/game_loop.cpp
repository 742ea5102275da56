/*
 * Drives a game from its window. Each turn waits until an event arrives or the next step is due,
 * handles the events, updates the services, takes the steps that are due and draws if the pacer
 * agrees. Event handlers mostly set flags or mark the scene as changed, and the rest of the turn
 * acts on them. Viewport ties input and drawing together: both use its offset, so they must agree
 * on the window's size.
 */
#include "platform/game_loop.h"

#include "platform/desktop_application.h"
#include "platform/desktop_services.h"
#include "platform/window.h"

#include <algorithm>

namespace tw {
namespace {

/// A signal is noticed only when the wait for events ends.
constexpr Duration paused_wait = 250ms;

} // namespace

/// A single pixel to spare makes no bar, and the column takes it: the bars are cleared only where the column stands
/// off the corner, and elsewhere that pixel would show whatever was drawn there before.
Viewport Viewport::within(IVec2 window_size) {
    // A window of 1920 by 1080 gives a column 810 wide at offset 555. One narrower than 3:4 is
    // filled entirely, and the lower bound of 1 keeps a window without area from giving an empty
    // width.
    int width = std::max(1, std::min(window_size.y * 3 / 4, window_size.x));
    if (window_size.x - width == 1) {
        ++width;
    }
    return {{(window_size.x - width) / 2, 0}, {width, window_size.y}};
}

Screen screen_of(const Window& window) {
    return {Viewport::within(window.size_in_pixels())._size, window.dpi()};
}

GameLoop::GameLoop(Window& window, Renderer& renderer, Scene& scene, DesktopApplication& application,
                   DesktopServices& services)
    : _window(window),
      _renderer(renderer),
      _scene(scene),
      _application(application),
      _services(services),
      _pacer(scene.clock()) {}

void GameLoop::run() {
    while (!_application.is_quitting()) {
        run_once();
    }
    _scene.notify_quit();
}

void GameLoop::run_once() {
    // While paused no steps are taken, so the pacer's next step slips into the past and its time
    // is no longer a wait to use.
    for (const WindowEvent& event : wait_for_events(_window, _is_paused ? paused_wait : _pacer.time_to_next_step())) {
        std::visit([this](const auto& what) { handle(what); }, event);
    }
    // Comes before the check for the pause, so that notifications go on while the window is
    // minimised.
    _services.update();
    if (_is_paused) {
        return;
    }
    for (int steps = _pacer.take_due_steps(); steps > 0; --steps) {
        _scene.step();
    }
    // Asked after the steps, which may have changed whether text is wanted.
    set_text_input(_scene.system<Input>().is_text_wanted());
    // A yes is also recorded as the time of the last drawing, so it must be followed by one.
    if (_pacer.take_due_drawing(_scene.picture_change(), _is_focused)) {
        _renderer.draw(_scene, Viewport::within(_window.size_in_pixels())._offset);
        _window.present();
    }
}

void GameLoop::handle(InputEvent event) {
    if (auto* pointer = std::get_if<PointerInput>(&event)) {
        // From window to column: with an offset of 555, a pointer at x 600 arrives at 45.
        pointer->_position -= Vec2{Viewport::within(_window.size_in_pixels())._offset};
    }
    _scene.system<Input>().push(std::move(event));
}

void GameLoop::handle(WindowChange change) {
    switch (change) {
    case WindowChange::resized:
    case WindowChange::exposed:
        _scene.set_screen(screen_of(_window));
        // The window's content may be lost even if its size is the same, so a drawing is asked for
        // in both cases.
        _scene.mark_changed();
        break;
    case WindowChange::minimised:
    case WindowChange::restored:
        set_paused(change == WindowChange::minimised);
        break;
    case WindowChange::focused:
    case WindowChange::unfocused:
        _is_focused = change == WindowChange::focused;
        break;
    case WindowChange::quit:
        // This only raises a flag. The current turn is finished, and run() then tells the scene.
        _application.quit();
        break;
    }
}

void GameLoop::set_paused(bool is_paused) {
    // The exchange answers the old state, so a repeated event does not notify the scene twice.
    if (std::exchange(_is_paused, is_paused) != is_paused) {
        _scene.notify_pause(is_paused);
        _scene.mark_changed();
    }
}

} // namespace tw
