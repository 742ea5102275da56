#pragma once

#include <cstdint>
#include <vector>

namespace tw {

/// The pixels of a distance field that make an em.
inline constexpr int field_em = 64;
/// How many pixels a field reaches to either side of the outline, which lies at its middle value.
inline constexpr int field_spread = 12;

/// Where a glyph's field lies, in its pixels from the origin on the baseline.
struct GlyphMetrics {
    char32_t _code_point = 0;
    /// In ems.
    float _advance = 0.0F;
    std::int16_t _left = 0;
    std::int16_t _bottom = 0;
    std::uint16_t _width = 0;
    std::uint16_t _height = 0;
};

/// A glyph as a distance field, which is empty for a space.
struct GlyphImage {
    GlyphMetrics _metrics;
    /// Rows from the bottom up; the values rise inwards.
    std::vector<std::uint8_t> _field;
};

} // namespace tw
