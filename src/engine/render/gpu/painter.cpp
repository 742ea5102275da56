/*
 * Draws the pieces of a frame in the order in which the frame holds them, and runs screen filters.
 * paint() readies pictures and geometry for the whole frame, then picks a program, binds textures
 * and sets the GL state piece by piece. The draw count is reported to callers and also chooses the
 * mask that tells opaque meshes apart. begin_frame() has to come first, as it restarts that count
 * and sets the winding and depth rules that the draws rely on.
 */
#include "engine/render/gpu/painter.h"

#include "engine/render/frame.h"
#include "engine/render/world_view.h"

#include <GLES3/gl3.h>

namespace tw {
namespace {

/// As shaders/filters/bloom_gather.glsl has it.
constexpr float glow_floor = 0.25F;
// The marks run from 1/32 to 7/32: they stay below the glow range, which starts at 1/4, and leave
// 0 unused.
constexpr int opaque_marks = 7;
constexpr float mark_step = glow_floor / (opaque_marks + 1);

void set_capability(GLenum capability, bool is_on) {
    (is_on ? glEnable : glDisable)(capability);
}

/// Colours arrive with their alpha multiplied in. `mask` replaces the target's alpha, or else is added to it.
void set_blend(Blend blend, float mask, bool replaces_mask) {
    const GLenum kept = blend == Blend::opaque ? GL_ZERO : (blend == Blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glBlendColor(0.0F, 0.0F, 0.0F, mask);
    // The shader's alpha is scaled by the mask here, so blending stays on even for opaque pieces;
    // without it their own alpha would land in the mask.
    glBlendFuncSeparate(GL_ONE, kept, GL_CONSTANT_ALPHA, replaces_mask ? GL_ZERO : GL_ONE);
}

void set_state(const Piece& piece, const Material& material, bool writes_mask, int mark) {
    const bool is_opaque = piece.is_opaque_mesh();
    set_capability(GL_DEPTH_TEST, writes_mask && material.is_depth_tested());
    glDepthMask(is_opaque ? GL_TRUE : GL_FALSE);
    set_capability(GL_CULL_FACE, piece.is_mesh() && !material.is_two_sided());

    const float glow = clamp01(material.glow());
    // A glow of 0.5 gives 0.625, while mark 2 without glow gives 3/32.
    const float opaque_mask = glow > 0.0F ? mix(glow_floor, 1.0F, glow) : static_cast<float>(mark + 1) * mark_step;
    // Flat things have smoothed edges, so they blend whatever their material says.
    const Blend blend = !piece.is_mesh() && material.blend() == Blend::opaque ? Blend::alpha : material.blend();
    // Outside a mask pass, adding a mask of 0 leaves the target's alpha as it was.
    set_blend(blend, writes_mask ? (is_opaque ? opaque_mask : glow) : 0.0F, writes_mask && is_opaque);
}

unsigned variant_of(const Piece& piece, const Material& material, const PassUniforms& uniforms) {
    if (piece.is_mesh()) {
        return variant::mesh | (uniforms._point_light_count > 0 ? variant::point_lights : 0);
    }
    // Mixed batches are small, and share one variant so that fewer have to be compiled.
    const bool is_mixed = (piece._fills & (piece._fills - 1)) != 0;
    // Clearing the lowest set bit leaves something only if several are set: 6 & 5 is 4, but 4 & 3
    // is 0.
    return is_mixed && !material.shader() ? fill::any : piece._fills;
}

} // namespace

void Painter::begin_frame() {
    _programs.begin_frame();
    _textures.forget_dead();
    _geometry.forget_dead();
    _draw_call_count = 0;
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
}

void Painter::prepare(const Frame& frame) {
    for (const Piece& piece : frame._pieces) {
        _textures.prepare(piece._picture, piece._picture_scale);
    }
}

void Painter::paint(const Frame& frame, const PassUniforms& uniforms, const Surface& surface, bool writes_mask) {
    // Every picture is started before the first bind() has to wait for one.
    prepare(frame);
    _geometry.upload(frame);
    const Program* current = nullptr;
    for (const Piece& piece : frame._pieces) {
        const Material& material = piece._material != nullptr ? *piece._material : _plain;
        const Program& program = _programs.get(material.shader().get(), variant_of(piece, material, uniforms));
        if (!program.is_valid()) {
            continue;
        }
        // The pass uniforms are sent only when the program changes, so a run of pieces with one
        // program sets them once.
        if (std::exchange(current, &program) != &program) {
            program.use(uniforms);
        }
        program.apply(material, _textures);
        _textures.bind(Program::picture_unit, piece._picture, GpuTextures::Sampling::picture, piece._picture_scale);
        _textures.bind(Program::field_unit, piece._field, GpuTextures::Sampling::without_mipmaps);
        // Consecutive draws get different marks; the eighth has the first one's again.
        set_state(piece, material, writes_mask, _draw_call_count % opaque_marks);
        surface.clip_to(piece._clip.value_or(surface.whole()));
        _geometry.draw(piece);
        ++_draw_call_count;
    }
}

void Painter::filter(const Material& material, const RenderTarget& from, const Surface& to, const Rect& area) {
    const Program& program = _programs.get(material.shader().get(), 0);
    if (!program.is_valid()) {
        return;
    }
    to.bind();
    to.clip_to(area);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    set_blend(material.blend(), 0.0F, false);
    // set_blend() has just turned blending on. An opaque filter needs it off so that its own alpha
    // is written too; the others leave the target's alpha alone.
    set_capability(GL_BLEND, material.blend() != Blend::opaque);
    program.use({});
    program.apply(material, _textures);
    _textures.bind_name(Program::picture_unit, from.texture());
    _geometry.draw_screen();
    ++_draw_call_count;
}

} // namespace tw
