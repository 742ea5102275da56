#pragma once

#include "engine/math.h"
#include "engine/render/bitmap.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace tw {

/// There is no display, or no OpenGL ES 3. The message is one sentence for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowDefinition {
    std::string _title = "Tilewright";
    /// By which the desktop finds the window's entry in its menu.
    std::string _class = "tilewright";
    /// Zero asks for a portrait size that fits the screen.
    IVec2 _size{0};
    /// Needs no display, and is never seen.
    bool _is_offscreen = false;
};

/// A window with an OpenGL ES 3.0 context, which is current for as long as the window lives.
class Window {
public:
    /// Throws DisplayError.
    explicit Window(const WindowDefinition& definition);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// On a dense display there are more pixels than points.
    [[nodiscard]] IVec2 size_in_pixels() const;
    [[nodiscard]] IVec2 size_in_points() const;
    [[nodiscard]] float dpi() const;

    /// An empty picture leaves the desktop's own.
    void set_icon(const Bitmap& picture);
    /// Shows what has been drawn.
    void present();

private:
    /// Keeps SDL's video open for as long as the window and its context need it.
    struct Video {
        explicit Video(const WindowDefinition& definition);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    void* _context = nullptr;
};

} // namespace tw
