/*
 * Brings pictures and distance fields to the graphics card, and draws SVG files anew once they are
 * shown larger than before. prepare() starts the work as a future, and bind() collects it, waiting
 * if need be, so an early prepare() shortens that wait. Both go by an upload's _scale, the largest
 * scale its levels serve. Distance fields skip the future and are sent directly, later on only by
 * the rows written since.
 */
#include "engine/render/gpu/gpu_textures.h"

#include "engine/content.h"
#include "engine/log.h"
#include "engine/render/gpu/picture_levels.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {
namespace {

// No scale exceeds it, so prepare() returns at once for an upload that has it.
constexpr float any_scale = std::numeric_limits<float>::infinity();
/// The longest side that every OpenGL ES 3.0 can hold.
constexpr float longest_side = 2048.0F;
constexpr float shortest_side = 48.0F;
/// A picture may be shown this much larger than it was drawn before that is noticed.
constexpr float tolerated_growth = 1.1F;
/// A picture that has outgrown itself is probably still growing, so it is given room.
constexpr float regrowth = 1.6F;

void configure(const GlName& sampler, GLint minification, GLint wrap) {
    glSamplerParameteri(sampler.get(), GL_TEXTURE_MIN_FILTER, minification);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_WRAP_T, wrap);
}

// Runs on another thread when prepare() starts it, so it must not call GL. The cache is asked by
// the file's content and the size, and only for SVG.
std::vector<Bitmap> read_picture_levels(const std::filesystem::path& file, IVec2 svg_size, const PictureCache& cache) {
    const std::string bytes = read_content_file(file);
    if (file.extension() != ".svg") {
        return make_picture_levels(Bitmap::decode(bytes));
    }
    if (std::optional<std::vector<Bitmap>> kept = cache.find(bytes, svg_size)) {
        return std::move(*kept);
    }
    std::vector<Bitmap> levels = make_picture_levels(Bitmap::from_svg(bytes, svg_size));
    cache.keep(bytes, svg_size, levels);
    return levels;
}

} // namespace

GpuTextures::GpuTextures(std::filesystem::path picture_cache)
    : _picture_cache(std::make_shared<const PictureCache>(std::move(picture_cache))),
      _white(Texture::from_bitmap({{1, 1}, {255, 255, 255, 255}})) {
    configure(_picture_sampler, GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    configure(_repeating_sampler, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    configure(_plain_sampler, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // A field has one byte to a texel and no padding. GL's default of 4 would take a row 5 wide to
    // fill 8 bytes and skew the rest.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void GpuTextures::prepare(const Texture* texture, float scale) {
    if (texture == nullptr || scale <= _uploads[*texture]._scale) {
        return;
    }
    Upload& upload = _uploads[*texture];
    // Taken as final for now; only an SVG that can still grow gets a finite scale below. Other
    // pictures are thus read once.
    const float old_scale = std::exchange(upload._scale, any_scale);
    if (texture->_file.empty()) {
        // Deferred work runs inside get(), on the thread that binds.
        upload._levels =
            std::async(std::launch::deferred, make_picture_levels, Bitmap{texture->_size, texture->_bytes});
        return;
    }
    const auto side = static_cast<float>(std::max(texture->_size.x, texture->_size.y));
    // Say a side of 100 served up to 2.2 and is now shown at 2.5: the larger of 2.5 and 2.2 * 1.6
    // = 3.52 wins, giving about 352 pixels. That then serves up to 3.52 * 1.1, or about 3.87.
    const float pixels = std::clamp(side * std::max(scale, old_scale * regrowth), shortest_side, longest_side);
    const IVec2 size{glm::ceil(Vec2{texture->_size} * (pixels / side))};
    // At the longest side no sharper drawing can follow, so the scale stays at any_scale.
    if (texture->_file.extension() == ".svg" && pixels < longest_side) {
        upload._scale = pixels / side * tolerated_growth;
    }
    // The task has its own path and size and shares the cache, so it reads nothing from the
    // texture while that is in use elsewhere.
    upload._levels = std::async(std::launch::async, [file = texture->_file, size, cache = _picture_cache] {
        return read_picture_levels(file, size, *cache);
    });
}

void GpuTextures::bind(int unit, Texture* texture, Sampling sampling, float scale) {
    Texture& source = texture != nullptr ? *texture : *_white;
    Upload& upload = _uploads[source];
    // Also makes the unit active, which both uploads below rely on; upload_field() writes straight
    // into the texture bound here.
    bind_name(unit, upload._name.get());
    if (source.format() == Texture::Format::distance_field) {
        upload_field(source, upload);
        return;
    }
    prepare(&source, scale);
    // get() empties the future, so each prepared set of levels is uploaded once.
    if (upload._levels.valid()) {
        upload_picture(source, upload);
    }
    if (sampling != Sampling::without_mipmaps) {
        glBindSampler(unit, (sampling == Sampling::picture ? _picture_sampler : _repeating_sampler).get());
    }
}

void GpuTextures::bind_name(int unit, unsigned name) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    glBindSampler(unit, _plain_sampler.get());
}

void GpuTextures::upload_picture(Texture& texture, Upload& upload) {
    // Stays in place if reading fails, so that a clear pixel is drawn. With any_scale set, the
    // file is not tried again.
    std::vector<Bitmap> levels{{{1, 1}, {0, 0, 0, 0}}};
    try {
        levels = upload._levels.get();
    } catch (const std::runtime_error& error) {
        log::error("{}: expected a picture: {}", texture._file.string(), error.what());
        upload._scale = any_scale;
    }
    // Storage made once for every level is filled in place, where levels given one by one would be moved each
    // time. It cannot be made again, so a picture drawn anew gets a texture of its own.
    upload._name = GlName{GlName::Kind::texture};
    glBindTexture(GL_TEXTURE_2D, upload._name.get());
    const IVec2 size = levels.front()._size;
    // GL expects each level to halve the one before, rounded down, as in 50 by 25, then 25 by 12.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, size.x, size.y);
    GLint level = 0;
    for (const Bitmap& bitmap : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, bitmap._size.x, bitmap._size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap._bytes.data());
    }
    texture.note_drawn(levels);
}

void GpuTextures::upload_field(const Texture& texture, Upload& upload) {
    const IVec2 size = texture._size;
    const std::size_t first_unseen = std::exchange(upload._writes_seen, texture._written_rows.size());
    // A scale below 0 marks a field that has no storage yet. It is sent whole, with every write so
    // far in it, which is why those already count as seen.
    if (std::exchange(upload._scale, any_scale) < 0.0F) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, texture._bytes.data());
        return;
    }
    for (std::size_t i = first_unseen; i < texture._written_rows.size(); ++i) {
        // From the first row up to, but not including, the second: (4, 7) in a field 512 wide
        // sends 3 rows, starting at byte 2048.
        const IVec2 rows = texture._written_rows[i];
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, size.x, rows.y - rows.x, GL_RED, GL_UNSIGNED_BYTE,
                        texture._bytes.data() + std::ptrdiff_t{rows.x} * size.x);
    }
}

} // namespace tw
