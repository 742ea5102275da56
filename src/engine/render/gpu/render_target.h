#pragma once

#include "engine/math.h"
#include "engine/render/gpu/gl_name.h"

namespace tw {

/// Where drawing goes: a rectangle of a framebuffer.
struct Surface {
    unsigned _framebuffer = 0;
    IVec2 _offset{0};
    IVec2 _size{0};

    /// Directs drawing to all of it.
    void bind() const;
    /// Confines drawing to these of its pixels.
    void clip_to(const Rect& rect) const;
    [[nodiscard]] Rect whole() const { return {Vec2{0.0F}, Vec2{_size}}; }
};

/// A picture off the screen to draw into.
class RenderTarget {
public:
    /// With `samples` above 0 it is multisampled, and has no texture to read.
    explicit RenderTarget(bool has_depth = false, int samples = 0) : _has_depth(has_depth), _samples(samples) {}

    /// Its memory is claimed at the first call, and again when the size changes.
    [[nodiscard]] Surface surface(IVec2 size);
    [[nodiscard]] unsigned texture() const { return _texture.get(); }

private:
    void allocate();

    bool _has_depth;
    int _samples;
    IVec2 _size{0};
    GlName _framebuffer{GlName::Kind::framebuffer};
    GlName _texture{GlName::Kind::texture};
    GlName _color_samples{GlName::Kind::renderbuffer};
    GlName _depth{GlName::Kind::renderbuffer};
};

} // namespace tw
