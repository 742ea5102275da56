#pragma once

#include "engine/render/bitmap.h"

#include <memory>

namespace tw {

class Scene;

/// Draws scenes with OpenGL ES 3.0. It is made, used and destroyed while one and the same context is current.
/// The default framebuffer needs neither depth nor multisampling.
class Renderer {
public:
    /// How the edges of meshes are smoothed: unless told, by multisampling only where there is a graphics card.
    enum class Smoothing { automatic, multisampled };

    /// Drawn pictures are kept in `picture_cache` for the next run, unless it is empty.
    explicit Renderer(Smoothing smoothing = Smoothing::automatic, std::filesystem::path picture_cache = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Draws the world, its bloom and then the overlays into the default framebuffer, at the scene's screen size
    /// and `offset` pixels from the bottom left; what lies around that becomes a dark bar. Marks the scene drawn.
    void draw(Scene& scene, IVec2 offset = IVec2{0});
    /// What the last draw() made, without the bars. Call it before the buffers are swapped.
    [[nodiscard]] Bitmap read_pixels() const;
    /// The same with the bars, over the whole of a window of that size.
    [[nodiscard]] Bitmap read_window_pixels(IVec2 window_size) const;
    /// Waits until the graphics card has done all that was asked of it, for timing.
    void finish() const;
    /// Of the last draw().
    [[nodiscard]] int draw_call_count() const;

private:
    class Passes;

    std::unique_ptr<Passes> _passes;
};

} // namespace tw
