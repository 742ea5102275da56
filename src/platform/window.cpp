/*
 * Opens SDL's video, a window and an OpenGL ES context in that order, and takes them down in
 * reverse. Hints and attributes are set before the step that reads them. The size and density
 * queries keep their results above zero, so that callers can divide by them.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace tw {
namespace {

constexpr IVec2 smallest_size{270, 480};
constexpr IVec2 fallback_size{540, 960};
constexpr int largest_opening_height = 1280;
constexpr float share_of_screen_height = 0.9F;
constexpr float fallback_dpi = 96.0F;
constexpr float lowest_credible_dpi = 50.0F;
constexpr float highest_credible_dpi = 700.0F;

IVec2 size_that_fits_the_screen() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return fallback_size;
    }
    const int fitting = round_to_int(static_cast<float>(usable.h) * share_of_screen_height);
    // Whole sixteenths keep the shape at exactly 9:16. A usable height of 1040 gives 936, then 58
    // sixteenths, and so a window of 522 by 928. The limits of 480 and 1280 give 270 by 480 and
    // 720 by 1280.
    const int sixteenths = std::clamp(fitting, smallest_size.y, largest_opening_height) / 16;
    return {sixteenths * 9, sixteenths * 16};
}

DisplayError no_open_gl() {
    return DisplayError{
        fmt::format("Tilewright needs OpenGL ES 3, which this display does not offer ({}).", SDL_GetError())};
}

} // namespace

Window::Video::Video(const WindowDefinition& definition) {
    const bool is_offscreen = definition._is_offscreen;
    if (is_offscreen) {
        // The override priority makes this win over a driver that the user's environment names.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A tool that only draws has no event loop that would act on them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        // Wayland cannot work without it, and would say so in words of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // SDL reads these while it opens the video, so they must be set before SDL_InitSubSystem.
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        SDL_setenv(variable, definition._class.c_str(), 1);
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");

    const bool is_open = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Finding no display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = is_open ? SDL_GetCurrentVideoDriver() : "";
    const bool is_unseen = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    // The kind of driver must match the request: a visible window on an unseen driver is refused,
    // and so is an offscreen one on a real display.
    if (is_open && is_unseen == is_offscreen) {
        return;
    }
    // The destructor does not run for a constructor that throws, so the video is closed here.
    if (is_open) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw DisplayError("Tilewright found no display to open its window on: start it from a graphical desktop.");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The video is the first member, so it is opened before the window and closed after it. Should
// this constructor throw, both members still clean up, though the destructor body does not run.
Window::Window(const WindowDefinition& definition) : _video(definition), _window(nullptr, SDL_DestroyWindow) {
    // The attributes apply to windows and contexts created afterwards, so they must come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const IVec2 size = definition._size == IVec2{0} ? size_that_fits_the_screen() : definition._size;
    _window.reset(SDL_CreateWindow(definition._title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    _context = _window ? SDL_GL_CreateContext(_window.get()) : nullptr;
    if (_context == nullptr) {
        throw no_open_gl();
    }
    if (!definition._is_offscreen) {
        SDL_SetWindowMinimumSize(_window.get(), smallest_size.x, smallest_size.y);
        SDL_GL_SetSwapInterval(1);
        // SDL may begin with text input switched on; set_text_input turns it on when it is wanted.
        SDL_StopTextInput();
    }
}

// Runs before the members are destroyed, so the context goes while its window still exists.
Window::~Window() {
    SDL_GL_DeleteContext(_context);
}

IVec2 Window::size_in_pixels() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, IVec2{1});
}

IVec2 Window::size_in_points() const {
    IVec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, IVec2{1});
}

float Window::dpi() const {
    float dpi = 0.0F;
    // On failure the value stays zero, which is below the credible range and leads to the
    // fallback.
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr);
    if (dpi >= lowest_credible_dpi && dpi <= highest_credible_dpi) {
        return dpi;
    }
    // Scales the fallback by the display's density: 1920 pixels over 960 points gives 96 * 2 =
    // 192.
    return fallback_dpi * static_cast<float>(size_in_pixels().y) / static_cast<float>(size_in_points().y);
}

void Window::set_icon(const Bitmap& picture) {
    constexpr int bytes_per_pixel = 4;
    if (picture._bytes.empty()) {
        return;
    }
    // SDL only reads the pixels, but has no surface of constant ones.
    auto* pixels = const_cast<std::uint8_t*>(picture._bytes.data());
    // The surface borrows the picture's bytes, and SDL makes its own copy for the icon, so both
    // may go after this call.
    if (SDL_Surface* icon =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture._size.x, picture._size.y, bytes_per_pixel * 8,
                                               picture._size.x * bytes_per_pixel, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(_window.get(), icon);
        SDL_FreeSurface(icon);
    }
}

void Window::present() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace tw
