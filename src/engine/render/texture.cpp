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

/// Where bilinear filtering of one level gives any alpha: around each pixel that has some, half a pixel on every side.
/// Empty for a level with no alpha at all. It reads inwards from the edges, so a picture costs as much as its
/// transparent rims.
Rect visible_box(const Bitmap& level) {
    const IVec2 size = level._size;
    const auto has_alpha = [&](int x, int y) {
        return level._bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + x) * 4 + 3] != 0;
    };
    const auto row_has_alpha = [&](int y) {
        for (int x = 0; x < size.x; ++x) {
            if (has_alpha(x, y)) {
                return true;
            }
        }
        return false;
    };
    IVec2 low{0};
    while (low.y < size.y && !row_has_alpha(low.y)) {
        ++low.y;
    }
    if (low.y == size.y) {
        return {};
    }
    IVec2 high = size - 1;
    while (!row_has_alpha(high.y)) {
        --high.y;
    }
    const auto column_has_alpha = [&](int x) {
        for (int y = low.y; y <= high.y; ++y) {
            if (has_alpha(x, y)) {
                return true;
            }
        }
        return false;
    };
    while (!column_has_alpha(low.x)) {
        ++low.x;
    }
    while (!column_has_alpha(high.x)) {
        --high.x;
    }
    const Vec2 pixels{size};
    const Vec2 first = glm::max((Vec2{low} - 0.5F) / pixels, 0.0F);
    const Vec2 end = glm::min((Vec2{high} + 1.5F) / pixels, 1.0F);
    return {first, end - first};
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

Rect Texture::visible_part(float scale) const {
    const Rect whole{Vec2{0.0F}, Vec2{1.0F}};
    if (_visible_levels.empty() || !(scale > 0.0F)) {
        return whole;
    }
    // Levels are chosen for each block of pixels, and a tilted or stretched picture has them vary: the two levels
    // past the one chosen at this scale leave room for that.
    constexpr float spare_levels = 2.0F;
    const float level = std::ceil(std::log2(std::max(_drawn_scale / scale, 1.0F))) + spare_levels;
    const auto last = static_cast<std::size_t>(std::min(level, static_cast<float>(_visible_levels.size() - 1)));
    Vec2 low{1.0F};
    Vec2 high{0.0F};
    for (std::size_t i = 0; i <= last; ++i) {
        // A level whose faint pixels averaged away to nothing gives no alpha anywhere.
        if (const Rect& box = _visible_levels[i]; !box.is_empty()) {
            low = glm::min(low, box._min);
            high = glm::max(high, box.max());
        }
    }
    // Nothing is left out of a picture with no alpha at all, since a shader may still draw something there.
    return low.x < high.x ? Rect{low, high - low} : whole;
}

void Texture::note_drawn(std::span<const Bitmap> levels) {
    _visible_levels.clear();
    if (levels.empty() || _size.x <= 0) {
        return;
    }
    for (const Bitmap& level : levels) {
        _visible_levels.push_back(visible_box(level));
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
