#include "engine/render/texture.h"

#include "engine/content.h"
#include "engine/render/svg_header.h"

#include <algorithm>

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
