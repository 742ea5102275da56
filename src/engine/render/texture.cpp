#include "engine/render/texture.h"

#include "engine/content.h"
#include "engine/render/svg_header.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

IVec2 svg_size(std::string_view document) {
    const std::vector<float> width = svg_root_numbers(document, "width");
    const std::vector<float> height = svg_root_numbers(document, "height");
    if (width.size() == 1 && height.size() == 1) {
        return {round_to_int(width[0]), round_to_int(height[0])};
    }
    const std::vector<float> box = svg_root_numbers(document, "viewBox");
    return box.size() == 4 ? IVec2{round_to_int(box[2]), round_to_int(box[3])} : IVec2{0};
}

IVec2 png_size(std::string_view bytes) {
    constexpr std::size_t width_offset = 16;
    constexpr std::size_t height_offset = 20;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < height_offset + 4) {
        return IVec2{0};
    }
    const auto big_endian = [bytes](std::size_t offset) {
        std::uint32_t value = 0;
        for (const char byte : bytes.substr(offset, 4)) {
            value = value << 8U | static_cast<std::uint8_t>(byte);
        }
        return static_cast<int>(value);
    };
    return {big_endian(width_offset), big_endian(height_offset)};
}

std::size_t area(IVec2 size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

/// The rows of one level, counted from the bottom, as the v at which bilinear filtering reads only those rows.
/// Each row is read only until it is known to be neither opaque nor clear, so the cost lies in those that are.
Texture::Rows rows_of(const Bitmap& level) {
    const IVec2 size = level._size;
    IVec2 opaque{0};
    IVec2 visible{size.y, 0};
    for (int y = 0, start = 0; y < size.y; ++y) {
        bool is_opaque = true;
        bool is_clear = true;
        const std::uint8_t* pixel = level._bytes.data() + area({size.x, y}) * 4;
        for (int x = 0; x < size.x && (is_opaque || is_clear); ++x, pixel += 4) {
            is_opaque = is_opaque && pixel[3] == 255;
            is_clear = is_clear && pixel[3] == 0;
        }
        if (!is_opaque) {
            start = y + 1;
        } else if (y + 1 - start > opaque.y - opaque.x) {
            opaque = {start, y + 1};
        }
        if (!is_clear) {
            visible = {std::min(visible.x, y), y + 1};
        }
    }
    // The texture is clamped, so a band that reaches an edge keeps all of that edge.
    const auto height = static_cast<float>(size.y);
    const auto inside = [&](int row, float shift) {
        return row == 0 || row == size.y ? static_cast<float>(row) / height
                                         : (static_cast<float>(row) + shift) / height;
    };
    Texture::Rows rows{._visible = Vec2{0.0F}};
    if (opaque.x < opaque.y) {
        // Half a row in from each end.
        rows._opaque = {inside(opaque.x, 0.5F), inside(opaque.y, -0.5F)};
    }
    if (visible.x < visible.y) {
        // Half a row out from each end.
        rows._visible = {std::max(inside(visible.x, -0.5F), 0.0F), std::min(inside(visible.y, 0.5F), 1.0F)};
    }
    return rows;
}

} // namespace

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file) {
    const std::string bytes = read_content_file(file);
    const IVec2 size = file.extension() == ".svg" ? svg_size(bytes) : png_size(bytes);
    if (size.x <= 0 || size.y <= 0) {
        throw ContentError(file.string() + ": expected a PNG picture, or an SVG picture that states its size");
    }
    std::shared_ptr<Texture> texture{new Texture{Format::color, size}};
    texture->_file = file;
    return texture;
}

std::shared_ptr<Texture> Texture::from_bitmap(Bitmap bitmap) {
    if (bitmap._bytes.empty() || bitmap._bytes.size() != area(bitmap._size) * 4) {
        throw std::invalid_argument("Texture, the bitmap's bytes do not match its size.");
    }
    std::shared_ptr<Texture> texture{new Texture{Format::color, bitmap._size}};
    texture->_bytes = std::move(bitmap._bytes);
    return texture;
}

std::shared_ptr<Texture> Texture::distance_field(IVec2 size, std::vector<std::uint8_t> bytes) {
    std::shared_ptr<Texture> texture{new Texture{Format::distance_field, size}};
    texture->_bytes = std::move(bytes);
    texture->_bytes.resize(area(size));
    return texture;
}

std::optional<Texture::Rows> Texture::rows_at(float scale) const {
    if (_row_levels.empty() || !(scale > 0.0F)) {
        return std::nullopt;
    }
    // Levels are chosen for each block of pixels, and a tilted or stretched picture has them vary: the two levels
    // past the one chosen at this scale leave room for that.
    constexpr float spare_levels = 2.0F;
    const float level = std::ceil(std::log2(std::max(_drawn_scale / scale, 1.0F))) + spare_levels;
    const auto last = static_cast<std::size_t>(std::min(level, static_cast<float>(_row_levels.size() - 1)));
    Rows rows{._opaque{0.0F, 1.0F}, ._visible{1.0F, 0.0F}};
    for (std::size_t i = 0; i <= last; ++i) {
        const Rows& at = _row_levels[i];
        rows._opaque = {std::max(rows._opaque.x, at._opaque.x), std::min(rows._opaque.y, at._opaque.y)};
        // A level whose faint pixels averaged away to nothing gives no alpha anywhere.
        if (at._visible.x < at._visible.y) {
            rows._visible = {std::min(rows._visible.x, at._visible.x), std::max(rows._visible.y, at._visible.y)};
        }
    }
    // Nothing is left out of a picture with no alpha at all, since a shader may still draw something there.
    if (rows._visible.x >= rows._visible.y) {
        rows._visible = Rows{}._visible;
    }
    return rows;
}

void Texture::note_drawn(std::span<const Bitmap> levels) {
    _row_levels.clear();
    if (levels.empty() || _size.x <= 0) {
        return;
    }
    for (const Bitmap& level : levels) {
        _row_levels.push_back(rows_of(level));
    }
    _drawn_scale = static_cast<float>(levels.front()._size.x) / static_cast<float>(_size.x);
}

void Texture::write(IVec2 position, IVec2 size, std::span<const std::uint8_t> bytes) {
    const IVec2 end = position + size;
    if (_format != Format::distance_field || std::min({position.x, position.y, size.x, size.y}) < 0 ||
        end.x > _size.x || end.y > _size.y || bytes.size() < area(size)) {
        throw std::invalid_argument("Texture, the rectangle does not fit a distance field.");
    }
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        std::copy_n(bytes.begin() + row * size.x, size.x, _bytes.begin() + (position.y + row) * _size.x + position.x);
    }
    _written_rows.emplace_back(position.y, end.y);
}

} // namespace tw
