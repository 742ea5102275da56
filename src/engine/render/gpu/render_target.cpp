/*
 * Directs GL drawing to a rectangle of a framebuffer and manages the storage of targets off the
 * screen. RenderTarget::surface() allocates when needed and returns a Surface, whose bind() must
 * follow before drawing.
 */
#include "engine/render/gpu/render_target.h"

#include <GLES3/gl3.h>

namespace tw {

void Surface::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(_offset.x, _offset.y, _size.x, _size.y);
    // The scissor of the last surface would otherwise still apply.
    clip_to(whole());
}

void Surface::clip_to(const Rect& rect) const {
    const IVec2 low{glm::clamp(glm::round(rect._min), Vec2{0.0F}, Vec2{_size})};
    // Clamping from `low` keeps the extent from going negative, which glScissor() rejects. On a
    // width of 100, 90.4 to 120 becomes 90 to 100, and 120 to 130 becomes empty.
    const IVec2 high{glm::clamp(glm::round(rect.max()), Vec2{low}, Vec2{_size})};
    glEnable(GL_SCISSOR_TEST);
    glScissor(_offset.x + low.x, _offset.y + low.y, high.x - low.x, high.y - low.y);
}

Surface RenderTarget::surface(IVec2 size) {
    // GL treats a framebuffer with an empty attachment as incomplete.
    size = glm::max(size, 1);
    if (size != _size) {
        _size = size;
        allocate();
    }
    return {_framebuffer.get(), IVec2{0}, _size};
}

void RenderTarget::allocate() {
    const auto attach = [this](const GlName& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.get());
        // With 0 samples this makes plain storage, so the depth buffer matches the colours in
        // either case.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.get());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.get());
    if (_samples > 0) {
        attach(_color_samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glBindTexture(GL_TEXTURE_2D, _texture.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.get(), 0);
    }
    if (_has_depth) {
        attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
}

} // namespace tw
