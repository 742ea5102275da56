#pragma once

#include "engine/color.h"
#include "engine/math.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace tw {

/// Pixels in memory: red, green, blue and straight alpha, a byte each, the top row first.
struct Bitmap {
    enum class Channels { rgba, rgb };

    IVec2 _size{0};
    std::vector<std::uint8_t> _bytes;

    /// Decodes a PNG, JPEG or SVG file's bytes. Throws std::runtime_error for anything else.
    [[nodiscard]] static Bitmap decode(std::string_view file_bytes);
    /// Draws an SVG document at the largest size that fits. Throws std::runtime_error when it is none.
    [[nodiscard]] static Bitmap from_svg(std::string_view document, IVec2 size);

    /// GL counts rows from the bottom.
    void flip_rows();
    /// Counted from the top left.
    [[nodiscard]] Color pixel(IVec2 position) const;
    /// Throws std::runtime_error when the file cannot be written.
    void save_png(const std::filesystem::path& file, Channels channels = Channels::rgba) const;
};

} // namespace tw
