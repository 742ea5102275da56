#pragma once

#include "engine/glyphs/font_files.h"
#include "engine/glyphs/glyph_image.h"

#include <memory>
#include <optional>

namespace tw {

/// An open font file, which turns its glyphs into distance fields at a millisecond or two each.
class FontFace {
public:
    explicit FontFace(const FontFile& file);
    ~FontFace();

    /// One that could not be opened has no glyphs.
    [[nodiscard]] bool is_open() const;
    /// In ems; 1 for a font without letters.
    [[nodiscard]] float cap_height() const;
    /// Empty when the font lacks it.
    [[nodiscard]] std::optional<GlyphImage> render(char32_t code_point) const;

private:
    struct FreeType;

    std::unique_ptr<FreeType> _free_type;
};

} // namespace tw
