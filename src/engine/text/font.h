#pragma once

#include "engine/glyphs/baked_font.h"
#include "engine/glyphs/font_files.h"
#include "engine/math.h"

#include <map>
#include <memory>
#include <optional>

namespace tw {

class Font;
class FontFace;
class Texture;

/// Where a glyph's field lies in the atlas.
struct AtlasPlace {
    Texture* _page = nullptr;
    Rect _uv;
};

/// A glyph of a font. It lives as long as the process.
struct Glyph {
    /// What its field covers, in ems from the origin on the baseline.
    [[nodiscard]] Rect area() const;
    /// Enters the atlas when first asked, so that only what is drawn takes up room there.
    [[nodiscard]] const AtlasPlace& place() const;

    const Font* _font = nullptr;
    GlyphImage _image;
    mutable AtlasPlace _place;
};

/// A typeface. It starts from what the build baked, and opens its file only for a rarer glyph. The fonts are shared
/// by all scenes of the process and belong to the main thread.
class Font {
public:
    /// Null for an unknown name.
    [[nodiscard]] static Font* find(std::string_view name);

    explicit Font(const FontFile& file);
    ~Font();

    /// In ems.
    [[nodiscard]] float cap_height() const { return _cap_height; }
    [[nodiscard]] bool is_icon_font() const;
    /// Its own, else a fallback font's, else the replacement character's.
    [[nodiscard]] const Glyph& glyph(char32_t code_point);
    /// In ems.
    [[nodiscard]] float kerning(char32_t left, char32_t right) const;

private:
    [[nodiscard]] const Glyph* own_glyph(char32_t code_point);
    FontFace& face();

    FontFile _file;
    std::unique_ptr<FontFace> _face;
    float _cap_height = 1.0F;
    std::vector<KerningPair> _kerning;
    /// Empty entries are those that the font is known to lack.
    std::map<char32_t, std::optional<Glyph>> _glyphs;
};

/// Whether the character lies in the area that the icons take.
[[nodiscard]] bool is_icon(char32_t code_point);

} // namespace tw
