#pragma once

#include "engine/render/gpu/geometry_buffers.h"
#include "engine/render/gpu/gpu_textures.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/material.h"

namespace tw {

/// Turns frames and screen filters into draw calls.
///
/// The world's picture has no use for alpha, so that channel is a mask for the filters that follow. Its lowest
/// quarter tells neighbouring opaque materials from each other and from the background, and the rest is glow.
class Painter {
public:
    /// Drawn pictures are kept in `picture_cache` for the next run, unless it is empty.
    explicit Painter(std::filesystem::path picture_cache) : _textures(std::move(picture_cache)) {}

    /// Forgets what has died since the last frame, and starts the count anew.
    void begin_frame();

    /// Starts drawing, on other threads, the pictures that painting `frame` will need.
    void prepare(const Frame& frame);
    /// `surface` is bound. With `writes_mask` it must have a depth buffer, and its alpha becomes the mask.
    void paint(const Frame& frame, const PassUniforms& uniforms, const Surface& surface, bool writes_mask);
    /// Runs a shader over `area` of `to`, with `from` as its picture.
    void filter(const Material& material, const RenderTarget& from, const Surface& to, const Rect& area);

    [[nodiscard]] Assets& assets() { return _programs.assets(); }
    [[nodiscard]] int draw_call_count() const { return _draw_call_count; }

private:
    Programs _programs;
    GpuTextures _textures;
    GeometryBuffers _geometry;
    const Material _plain{nullptr, Blend::alpha};
    int _draw_call_count = 0;
};

} // namespace tw
