#pragma once

#include "engine/color.h"
#include "engine/math.h"
#include "engine/text/fonts.h"

#include <optional>
#include <string>
#include <vector>

namespace tw {

class Font;
struct Glyph;

enum class TextAlign { left, center, right };
/// `middle` centres the capitals and digits of a single line exactly.
enum class TextVerticalAlign { top, middle, bottom };

/// How a text is set. Sizes are in the units of its node: reference pixels on a canvas.
struct TextFormat {
    std::string _font{fonts::quicksand_bold};
    /// The em. Capitals are about 0.7 of it high, and a line 1.25.
    float _font_size = 48.0F;
    TextAlign _align = TextAlign::center;
    TextVerticalAlign _vertical_align = TextVerticalAlign::middle;
    bool _is_wrapping = true;
    /// Takes the largest size in the range at which everything fits the box and no word is split.
    bool _is_auto_size = false;
    /// 0 for a quarter of the largest.
    float _min_font_size = 0.0F;
    /// 0 for `_font_size`, so that the text only ever shrinks.
    float _max_font_size = 0.0F;
    /// A factor on the distance between lines.
    float _line_spacing = 1.0F;
    /// Added between characters, in ems.
    float _letter_spacing = 0.0F;
    /// Reads the tags `color`, `size`, `font`, `mspace` and `link`. Switch it off for what a player typed.
    bool _is_markup = true;

    bool operator==(const TextFormat&) const = default;
};

/// What the markup around a character asks for.
struct CharacterFormat {
    /// Empty for the text's own.
    std::string _font;
    std::string _material;
    std::string _link;
    std::optional<Color> _color;
    /// A factor on the text's font size.
    float _scale = 1.0F;
    /// The fixed advance in ems; 0 for the glyph's own.
    float _monospace = 0.0F;
};

/// One character as it is set. Spaces and line breaks count; tags do not.
struct TextCharacter {
    char32_t _code_point = 0;
    /// As wide as its advance and as high as its line, in the node's space.
    Rect _cell;
    /// The glyph's origin on the baseline.
    Vec2 _origin{0.0F};
    float _font_size = 0.0F;
    const Glyph* _glyph = nullptr;
    /// An index into TextLayout::_formats.
    std::size_t _format = 0;
    int _line = 0;
};

/// A text set into a box.
struct TextLayout {
    std::vector<TextCharacter> _characters;
    std::vector<CharacterFormat> _formats;
    /// Around all lines, without their trailing spaces.
    Rect _bounds;
    /// After auto-sizing.
    float _font_size = 0.0F;
    int _line_count = 0;
};

/// A box without width neither wraps nor shrinks the text, and one without height does not limit it; the text is
/// then aligned on that edge.
[[nodiscard]] TextLayout lay_out(std::string_view text, const TextFormat& format, const Rect& box);

} // namespace tw
