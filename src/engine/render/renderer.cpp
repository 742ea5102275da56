/*
 * Draws a scene with OpenGL ES. It collects the world and the overlays into two frames of pieces,
 * draws the world straight to the screen or by way of targets and filters, and then paints the
 * overlays over it. `Renderer` forwards to `Passes`, which owns the painter, the targets and the
 * filters' materials and keeps them from frame to frame. Drawing and reading back need a current
 * GL context. `draw` also sets the screen surface that `read_pixels` reads, so it has to come
 * first.
 */
#include "engine/render/renderer.h"

#include "engine/render/frame.h"
#include "engine/render/gpu/painter.h"
#include "engine/render/world_view.h"
#include "engine/scene/scene.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace tw {
namespace {

constexpr Color bar_color = Color::from_rgb(0x14161F);
constexpr int samples_on_hardware = 4;
/// The bloom is worked out on a picture of about this height, whatever the screen's.
constexpr int bloom_height = 240;
/// How far the halo reaches, in that picture's pixels.
constexpr float bloom_reach = 8.0F;

/// A processor that stands in for a graphics card cannot afford multisampling.
bool is_software_renderer() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // `glGetString` returns null on failure, and a string_view must not be made from null. An
    // empty name counts as hardware.
    const std::string_view name = text != nullptr ? text : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

void clear(Color color, GLbitfield buffers) {
    // `glClear` leaves the depth buffer alone while depth writes are switched off, so whatever an
    // earlier paint has set is undone first.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

Bitmap read(const Surface& surface) {
    // Four bytes a pixel. Such rows always meet GL's default alignment of 4, so they follow one
    // another without gaps.
    const std::ptrdiff_t row_size = std::ptrdiff_t{surface._size.x} * 4;
    Bitmap bitmap{surface._size, std::vector<std::uint8_t>(static_cast<std::size_t>(row_size * surface._size.y))};
    surface.bind();
    std::uint8_t* const bytes = bitmap._bytes.data();
    glReadPixels(surface._offset.x, surface._offset.y, surface._size.x, surface._size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes);
    // GL hands over the bottom row first.
    bitmap.flip_rows();
    return bitmap;
}

// Joins the bounds of the pieces that count. `draw_world` takes an empty result to mean that there
// is nothing to filter.
template <class Predicate>
Rect bounds_of(const Frame& frame, const Predicate& counts) {
    Rect bounds;
    for (const Piece& piece : frame._pieces) {
        if (counts(piece)) {
            bounds = enclose(bounds, piece._bounds);
        }
    }
    return bounds;
}

Rect grown(const Rect& rect, float margin) {
    return {rect._min - margin, rect._size + 2.0F * margin};
}

} // namespace

/// The order of a frame. A world of flat things goes straight to the screen. One with meshes or glow is drawn off
/// the screen first, and each filter then runs only where there is something for it to do.
class Renderer::Passes {
public:
    Passes(bool is_multisampled, std::filesystem::path picture_cache)
        : _is_multisampled(is_multisampled),
          _painter(std::move(picture_cache)),
          _world(!is_multisampled),
          _samples(true, samples_on_hardware) {}

    void draw(Scene& scene, IVec2 offset) {
        _screen = {0, offset, scene.screen()._size};
        _painter.begin_frame();
        if (offset != IVec2{0}) {
            _screen.bind();
            // A scissor that was left on would confine the clear to its rectangle, and the bars
            // would keep old pixels.
            glDisable(GL_SCISSOR_TEST);
            clear(bar_color, GL_COLOR_BUFFER_BIT);
        }
        // The world comes first, because the overlays are collected with the view that it yields.
        const WorldView view = collect_world(scene, _world_frame);
        const PassUniforms uniforms = collect_overlays(scene, view, _overlay_frame);
        // The overlays' new pictures are drawn while the world is.
        _painter.prepare(_overlay_frame);
        draw_world(view);
        // Drawing the world may have left one of the off-screen targets bound.
        _screen.bind();
        _painter.paint(_overlay_frame, uniforms, _screen, false);
    }

    [[nodiscard]] const Surface& screen() const { return _screen; }
    [[nodiscard]] const Painter& painter() const { return _painter; }

private:
    void draw_world(const WorldView& view) {
        const Rect meshes = bounds_of(_world_frame, [](const Piece& piece) { return piece.is_mesh(); });
        // With a bloom intensity of 0 nothing counts as glowing, so a flat world then takes the
        // direct way to the screen.
        const Rect glow = bounds_of(_world_frame, [&view](const Piece& piece) {
            return view._bloom_intensity > 0.0F && piece._material != nullptr && piece._material->glow() > 0.0F;
        });
        if (meshes.is_empty() && glow.is_empty()) {
            _screen.bind();
            clear(view._background_color.with_alpha(1.0F), GL_COLOR_BUFFER_BIT);
            _painter.paint(_world_frame, view._uniforms, _screen, false);
            return;
        }
        draw_off_screen(view);
        // Covers the whole screen, since the filters that follow touch only parts of it.
        _painter.filter(_copy, _world, _screen, _screen.whole());
        // Stands in for multisampling. The area is grown by two pixels so that the outermost edges
        // of the meshes are smoothed as well.
        if (!_is_multisampled && !meshes.is_empty()) {
            _smooth_edges.set_vector("Pixel", 1.0F / Vec2{_screen._size});
            _painter.filter(_smooth_edges, _world, _screen, grown(meshes, 2.0F));
        }
        // Has to follow the smoothing, which paints opaquely from the world's picture and would
        // wipe out a halo beneath it.
        if (!glow.is_empty()) {
            add_bloom(glow, view._bloom_intensity);
        }
    }

    void draw_off_screen(const WorldView& view) {
        const Surface world = _world.surface(_screen._size);
        const Surface first = _is_multisampled ? _samples.surface(_screen._size) : world;
        first.bind();
        clear(view._background_color.with_alpha(0.0F), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        _painter.paint(_world_frame, view._uniforms, first, true);
        if (_is_multisampled) {
            const IVec2 size = world._size;
            world.bind();
            // Switches the reading side alone; the world target stays bound for drawing.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, first._framebuffer);
            // Resolves the samples into the plain picture that the filters read. GL ES demands
            // equal rectangles for a multisampled source, so this step cannot scale.
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }

    void add_bloom(const Rect& glow, float intensity) {
        // A screen 1080 pixels high gives 1080 / 240 = 4 and a halo 270 high. Below 240 the
        // division yields 0, which `max` lifts to 1.
        const int shrink = std::max(_screen._size.y / bloom_height, 1);
        const Surface halo = _halo.surface(_screen._size / shrink);
        const Surface half_blurred = _half_blurred.surface(halo._size);
        const Vec2 pixel = 1.0F / Vec2{halo._size};

        _bloom_gather.set_vector("Pixel", pixel);
        _painter.filter(_bloom_gather, _world, halo, halo.whole());
        // Blurs along x into the second target and then along y back into the first, because a
        // pass must not read the target that it writes to.
        _bloom_blur.set_vector("Step", Vec2{pixel.x, 0.0F});
        _painter.filter(_bloom_blur, _halo, half_blurred, halo.whole());
        _bloom_blur.set_vector("Step", Vec2{0.0F, pixel.y});
        _painter.filter(_bloom_blur, _half_blurred, halo, halo.whole());
        _bloom_add.set_float("Intensity", intensity);
        // One pixel of the halo covers `shrink` pixels of the screen: at 4, the reach of 8 becomes
        // 32.
        _painter.filter(_bloom_add, _halo, _screen, grown(glow, bloom_reach * static_cast<float>(shrink)));
    }

    bool _is_multisampled;
    // Must be declared before the filters' materials, whose initialisers ask it for their shaders.
    Painter _painter;
    Frame _world_frame;
    Frame _overlay_frame;
    Surface _screen;
    RenderTarget _world;
    RenderTarget _samples;
    RenderTarget _halo;
    RenderTarget _half_blurred;
    Material _copy{_painter.assets().shader("filters/copy")};
    Material _smooth_edges{_painter.assets().shader("filters/smooth_edges")};
    Material _bloom_gather{_painter.assets().shader("filters/bloom_gather")};
    Material _bloom_blur{_painter.assets().shader("filters/bloom_blur")};
    Material _bloom_add{_painter.assets().shader("filters/bloom_add"), Blend::alpha};
};

Renderer::Renderer(Smoothing smoothing, std::filesystem::path picture_cache)
    : _passes(std::make_unique<Passes>(smoothing == Smoothing::multisampled || !is_software_renderer(),
                                       std::move(picture_cache))) {}

// Defined here because the unique_ptr can delete `Passes` only where that class is complete.
Renderer::~Renderer() = default;

void Renderer::draw(Scene& scene, IVec2 offset) {
    _passes->draw(scene, offset);
    scene.mark_drawn();
}

Bitmap Renderer::read_pixels() const {
    return read(_passes->screen());
}

// Names only a size and leaves the rest to the defaults of `Surface`; unlike `read_pixels`, it
// uses nothing that an earlier `draw` has set.
Bitmap Renderer::read_window_pixels(IVec2 window_size) const {
    return read({._size = window_size});
}

// Blocks until GL has carried out all commands given so far.
void Renderer::finish() const {
    glFinish();
}

int Renderer::draw_call_count() const {
    return _passes->painter().draw_call_count();
}

} // namespace tw
