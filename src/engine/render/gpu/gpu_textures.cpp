#include "engine/render/gpu/gpu_textures.h"

#include "engine/content.h"
#include "engine/log.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {
namespace {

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

void upload_premultiplied(Bitmap bitmap) {
    std::uint8_t* const bytes = bitmap._bytes.data();
    const std::size_t size = bitmap._bytes.size();
    for (std::size_t at = 0; at < size; at += 4) {
        const unsigned alpha = bytes[at + 3];
        for (std::size_t channel = at; alpha != 255 && channel < at + 3; ++channel) {
            bytes[channel] = static_cast<std::uint8_t>((bytes[channel] * alpha + 127) / 255);
        }
    }
    const IVec2 extent = bitmap._size;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, extent.x, extent.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL counts rows from the bottom.
    for (int row = 0; row < extent.y; ++row) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, extent.y - 1 - row, extent.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        bytes + std::ptrdiff_t{row} * extent.x * 4);
    }
    glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

GpuTextures::GpuTextures() : _white(Texture::from_bitmap({{1, 1}, {255, 255, 255, 255}})) {
    configure(_picture_sampler, GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    configure(_repeating_sampler, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    configure(_plain_sampler, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void GpuTextures::bind(int unit, Texture* texture, Sampling sampling, float scale) {
    const Texture& source = texture != nullptr ? *texture : *_white;
    Upload& upload = _uploads[source];
    bind_name(unit, upload._name.get());
    if (source.format() == Texture::Format::distance_field) {
        upload_field(source, upload);
        return;
    }
    if (scale > upload._scale) {
        upload_picture(source, upload, scale);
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

void GpuTextures::upload_picture(const Texture& texture, Upload& upload, float scale) {
    const float old_scale = std::exchange(upload._scale, any_scale);
    try {
        if (texture._file.empty()) {
            upload_premultiplied({texture._size, texture._bytes});
        } else if (texture._file.extension() != ".svg") {
            upload_premultiplied(Bitmap::decode(read_content_file(texture._file)));
        } else {
            const auto side = static_cast<float>(std::max(texture._size.x, texture._size.y));
            const float pixels = std::clamp(side * std::max(scale, old_scale * regrowth), shortest_side, longest_side);
            const IVec2 size{glm::ceil(Vec2{texture._size} * (pixels / side))};
            upload_premultiplied(Bitmap::from_svg(read_content_file(texture._file), size));
            upload._scale = pixels < longest_side ? pixels / side * tolerated_growth : any_scale;
        }
    } catch (const std::runtime_error& error) {
        log::error("{}: expected a picture: {}", texture._file.string(), error.what());
        upload_premultiplied({{1, 1}, {0, 0, 0, 0}});
    }
}

void GpuTextures::upload_field(const Texture& texture, Upload& upload) {
    const IVec2 size = texture._size;
    const std::size_t first_unseen = std::exchange(upload._writes_seen, texture._written_rows.size());
    if (std::exchange(upload._scale, any_scale) < 0.0F) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, texture._bytes.data());
        return;
    }
    for (std::size_t i = first_unseen; i < texture._written_rows.size(); ++i) {
        const IVec2 rows = texture._written_rows[i];
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, size.x, rows.y - rows.x, GL_RED, GL_UNSIGNED_BYTE,
                        texture._bytes.data() + std::ptrdiff_t{rows.x} * size.x);
    }
}

} // namespace tw
