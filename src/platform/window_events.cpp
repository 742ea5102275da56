/*
 * Turns SDL's event queue into the game's own window and input events. A wait sleeps for the first
 * event, drains whatever else is queued, and passes each one through the translate overloads,
 * which drop what the game has no use for. Pointer positions go from points with the origin at the
 * top to pixels with the origin at the bottom.
 */
#include "platform/window_events.h"

#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace tw {
namespace {

std::optional<WindowEvent> translate(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return WindowChange::resized;
    case SDL_WINDOWEVENT_EXPOSED:
        return WindowChange::exposed;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return WindowChange::minimised;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return WindowChange::restored;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return WindowChange::focused;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return WindowChange::unfocused;
    default:
        return std::nullopt;
    }
}

std::optional<Key> key_of(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
        return Key::escape;
    case SDLK_AC_BACK:
        return Key::back;
    case SDLK_BACKSPACE:
        return Key::backspace;
    case SDLK_DELETE:
        return Key::forward_delete;
    case SDLK_LEFT:
        return Key::left;
    case SDLK_RIGHT:
        return Key::right;
    case SDLK_HOME:
        return Key::home;
    case SDLK_END:
        return Key::end;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::enter;
    default:
        return std::nullopt;
    }
}

std::optional<WindowEvent> translate(const SDL_KeyboardEvent& event) {
    // Pasting arrives as typed text, and just while text input is on; otherwise the key falls
    // through to key_of, which does not know it.
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0 && SDL_IsTextInputActive() == SDL_TRUE) {
        // SDL hands over memory of its own allocation, which has to go back through SDL_free.
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        return TextInput{pasted.get()};
    }
    const std::optional<Key> key = key_of(event.keysym.sym);
    // A held back key must not walk through every window and out of the game.
    if (!key || (event.repeat != 0 && (key == Key::escape || key == Key::back))) {
        return std::nullopt;
    }
    // Other keys do repeat while held, so that backspace or an arrow can run through a text.
    return KeyInput{*key};
}

/// SDL reports the first finger as the mouse, too.
PointerInput pointer_at(const Window& window, PointerEdge edge, IVec2 point, Uint32 device) {
    const Vec2 pixels{window.size_in_pixels()};
    // Scales points to pixels, then flips the height. In a window of 540 by 960 points and 1080 by
    // 1920 pixels, the point (100, 200) becomes (200, 400) from the top and (200, 1520) from the
    // bottom.
    const Vec2 from_top = Vec2{point} * pixels / Vec2{window.size_in_points()};
    return {edge,
            {from_top.x, pixels.y - from_top.y},
            device == SDL_TOUCH_MOUSEID ? PointerDevice::touch : PointerDevice::mouse};
}

std::optional<WindowEvent> translate(const Window& window, const SDL_MouseButtonEvent& event) {
    const bool is_down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) {
        return pointer_at(window, is_down ? PointerEdge::down : PointerEdge::up, {event.x, event.y}, event.which);
    }
    // The mouse's first side button acts as the back key, on the press alone, so that one click
    // does not go back twice.
    if (event.button == SDL_BUTTON_X1 && is_down) {
        return KeyInput{Key::back};
    }
    return std::nullopt;
}

std::optional<WindowEvent> translate(const Window& window, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return WindowChange::quit;
    case SDL_WINDOWEVENT:
        return translate(event.window);
    case SDL_KEYDOWN:
        return translate(event.key);
    case SDL_TEXTINPUT:
        return TextInput{event.text.text};
    case SDL_MOUSEMOTION:
        return pointer_at(window, PointerEdge::move, {event.motion.x, event.motion.y}, event.motion.which);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return translate(window, event.button);
    case SDL_MOUSEWHEEL:
        return WheelInput{event.wheel.preciseY};
    default:
        return std::nullopt;
    }
}

} // namespace

std::vector<WindowEvent> wait_for_events(const Window& window, Duration timeout) {
    // Rounded up, since a rest of 0.4 ms cut to 0 would make the caller spin instead of sleep.
    // Negative time-outs become zero, because SDL takes -1 as waiting without end.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(std::max(timeout, Duration{}));
    std::vector<WindowEvent> events;
    SDL_Event event;
    int has_event = SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds.count()));
    // An event that translates to nothing also ends the wait, so the result can be empty before
    // the time is up.
    for (; has_event != 0; has_event = SDL_PollEvent(&event)) {
        if (auto translated = translate(window, event)) {
            events.push_back(std::move(*translated));
        }
    }
    return events;
}

void set_text_input(bool is_wanted) {
    // Asks SDL for its present state, so that repeated calls with the same wish do nothing.
    if (is_wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        is_wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

} // namespace tw
