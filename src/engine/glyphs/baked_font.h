#pragma once

#include "engine/glyphs/glyph_image.h"

#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// How much closer or further apart two characters stand, in ems.
struct KerningPair {
    char32_t _left = 0;
    char32_t _right = 0;
    float _shift = 0.0F;
};

/// What the build prepares of a font. Its file is in the byte order of the machine that made it.
struct BakedFont {
    /// Among the baked files.
    [[nodiscard]] static std::string file_name(std::string_view font_name);
    /// Empty when the bytes end early.
    [[nodiscard]] static std::optional<BakedFont> from_bytes(std::string_view bytes);
    [[nodiscard]] std::string to_bytes() const;

    float _cap_height = 1.0F;
    /// Ordered by the left character and then by the right.
    std::vector<KerningPair> _kerning;
    std::vector<GlyphImage> _glyphs;
};

} // namespace tw
