/*
 * Turns a text and its format into placed glyphs in a box whose y axis points up. Each character
 * is looked up and measured once, in ems; then a size is chosen, the characters are broken into
 * lines at that size, and each line is placed. The measures do not depend on the size, so
 * auto-sizing can try another one at the cost of a new line break alone. Characters and measures
 * share their indices and must stay in step.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/markup.h"

#include <algorithm>
#include <limits>

namespace tw {
namespace {

/// In ems. It is the same for all fonts, so that changing the font moves no line.
constexpr float line_height = 1.25F;
/// A box that is exactly as large as a text asked for must hold it, whatever the rounding.
constexpr float fit_tolerance = 1.0005F;
// Ten halvings narrow the range 1024-fold: from 12 to 48 down to about 0.035.
constexpr int auto_size_steps = 10;
constexpr float default_min_size_share = 0.25F;

bool is_space(char32_t code_point) {
    return code_point <= U' ' || code_point == U'\u3000';
}

/// Chinese and Japanese have no spaces, and break between any two characters.
bool allows_break_after(char32_t code_point) {
    // Hangul lies above this range, so Korean breaks at its spaces only.
    return is_space(code_point) || code_point == U'-' || (code_point >= U'\u3001' && code_point <= U'\u9FFF');
}

// Infinity for a length of zero or less, so that such a side of the box limits nothing. A length
// of 200 allows 200.1.
float limit_of(float length) {
    return length > 0.0F ? length * fit_tolerance : std::numeric_limits<float>::infinity();
}

/// The share of the spare room that goes before the text.
float share_before(TextAlign align) {
    return align == TextAlign::left ? 0.0F : (align == TextAlign::center ? 0.5F : 1.0F);
}

float share_before(TextVerticalAlign align) {
    return align == TextVerticalAlign::top ? 0.0F : (align == TextVerticalAlign::middle ? 0.5F : 1.0F);
}

/// Measures the characters once, in ems of the text's font size, and then breaks them into lines for any size.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextFormat& format, const Rect& box)
        : _format(format), _box(box), _font(font_named(format._font)), _layout(read_characters(text, format)) {
        for (std::size_t index = 0; index < _layout._characters.size(); ++index) {
            measure(index);
        }
    }

    TextLayout set() && {
        const float size = _format._is_auto_size ? largest_fitting_size() : _format._font_size;
        const Block block = break_lines(size);
        const Vec2 extent = block._size * size;
        // The spare room is negative for a text higher than its box, which in the middle then
        // sticks out equally at both ends. In a box from 0 to 100, a middle text 40 high has its
        // top at 100 - 60 * 0.5 = 70.
        const float top = _box.max().y - (_box._size.y - extent.y) * share_before(_format._vertical_align);
        for (const Line& line : block._lines) {
            place(line, top, size);
            // place() reads this count as the index of the present line, so it may go up only
            // afterwards.
            ++_layout._line_count;
        }
        _layout._bounds = {{left_edge(extent.x), top - extent.y}, extent};
        _layout._font_size = size;
        return std::move(_layout);
    }

private:
    struct Measure {
        float _advance = 0.0F;
        /// To the character before it on its line: kerning and letter spacing.
        float _gap = 0.0F;
        /// From the pen on the baseline to the glyph's origin.
        Vec2 _shift{0.0F};
        float _scale = 1.0F;
    };

    struct Line {
        std::size_t _begin = 0;
        // One past its last character, counting trailing spaces and the line break.
        std::size_t _end = 0;
        // In ems, up to its last visible character.
        float _width = 0.0F;
        /// That of its largest character.
        float _scale = 0.0F;
        /// From the top of the block down to its own.
        float _top = 0.0F;
        bool _splits_word = false;
    };

    struct Block {
        std::vector<Line> _lines;
        Vec2 _size{0.0F};
    };

    // An unknown name falls back to quicksand_bold, which therefore has to be available whenever a
    // text is laid out.
    static Font& font_named(std::string_view name) {
        Font* font = Font::find(name);
        return font != nullptr ? *font : *Font::find(fonts::quicksand_bold);
    }

    void measure(std::size_t index) {
        TextCharacter& character = _layout._characters[index];
        const CharacterFormat& format = _layout._formats[character._format];
        Font& font = has_font(format._font) ? font_named(format._font) : _font;
        // Control characters borrow the glyph of a space. Of these only the tab also takes up
        // room; a line break has no advance.
        const bool is_control = character._code_point < U' ';
        character._glyph = &font.glyph(is_control ? U' ' : character._code_point);

        const float own_advance = character._glyph->_image._metrics._advance;
        const float advance = format._monospace > 0.0F ? format._monospace : own_advance;
        // A fixed advance has the glyph centred in it: 0.9 em for a glyph of 0.5 em shifts it by
        // 0.2 em.
        Measure measure{._advance = is_control && character._code_point != U'\t' ? 0.0F : advance * format._scale,
                        ._gap = _format._letter_spacing,
                        ._shift = {(advance - own_advance) / 2.0F * format._scale, 0.0F},
                        ._scale = format._scale};
        if (character._glyph->_font->is_icon_font()) {
            // Centres an icon one em high on the capitals of the text's own font. With capitals of
            // 0.7 em it moves down by 0.15 em, so that both have their middle at 0.35.
            measure._shift.y = (_font.cap_height() - 1.0F) / 2.0F * format._scale;
        }
        // Kerning holds only within one font and size, so it stops where the format changes; fixed
        // advances do without it.
        if (index > 0 && format._monospace == 0.0F && _layout._characters[index - 1]._format == character._format) {
            const char32_t before = _layout._characters[index - 1]._code_point;
            measure._gap += font.kerning(before, character._code_point) * format._scale;
        }
        _measures.push_back(measure);
    }

    // Takes characters until a visible one passes `room`, then goes back to the last break. With
    // advances of 1 em and room for 5, "aaa bbb" overflows at its second b and yields "aaa " with
    // a width of 3; "aaaaaaa" has no break and is split after five.
    [[nodiscard]] Line take_line(std::size_t begin, float room) const {
        Line line{._begin = begin, ._end = begin};
        std::optional<Line> at_last_break;
        float pen = 0.0F;
        for (std::size_t index = begin; index < _measures.size(); ++index) {
            const char32_t code_point = _layout._characters[index]._code_point;
            pen += (index > begin ? _measures[index]._gap : 0.0F) + _measures[index]._advance;
            if (!is_space(code_point)) {
                // The first visible character is accepted however wide it is. Every line thus
                // takes at least one character, without which break_lines() would not end.
                if (pen > room && line._width > 0.0F) {
                    line._splits_word = true;
                    return at_last_break.value_or(line);
                }
                line._width = pen;
            }
            line._end = index + 1;
            line._scale = std::max(line._scale, _measures[index]._scale);
            if (code_point == U'\n') {
                break;
            }
            // Spaces that open a line offer no break, since a line ending there would show
            // nothing. The copy is made before any overflow, so its `_splits_word` stays false.
            if (allows_break_after(code_point) && line._width > 0.0F) {
                at_last_break = line;
            }
        }
        return line;
    }

    // Line spacing counts between lines but not below the last: two lines at a spacing of 1.2
    // start at 0 and 1.5 em, and the block is 2.75 em high.
    [[nodiscard]] Block break_lines(float size) const {
        const float room = limit_of(_format._is_wrapping ? _box._size.x / size : 0.0F);
        Block block;
        float top = 0.0F;
        for (std::size_t next = 0; next < _measures.size(); next = block._lines.back()._end) {
            Line& line = block._lines.emplace_back(take_line(next, room));
            line._top = top;
            block._size = {std::max(block._size.x, line._width), top + line._scale * line_height};
            top += line._scale * line_height * _format._line_spacing;
        }
        return block;
    }

    // The width counts without wrapping too, and a split word is a misfit even when its pieces lie
    // inside the box.
    [[nodiscard]] bool fits(float size) const {
        const Block block = break_lines(size);
        return block._size.x * size <= limit_of(_box._size.x) && block._size.y * size <= limit_of(_box._size.y) &&
               std::ranges::none_of(block._lines, &Line::_splits_word);
    }

    // Bisects between `best` and `too_large`, which is known not to fit. If no size that is tried
    // fits, the smallest is returned and the text overflows.
    [[nodiscard]] float largest_fitting_size() const {
        float too_large = _format._max_font_size > 0.0F ? _format._max_font_size : _format._font_size;
        if (fits(too_large)) {
            return too_large;
        }
        float best = _format._min_font_size > 0.0F ? std::min(_format._min_font_size, too_large)
                                                   : too_large * default_min_size_share;
        for (int step = 0; step < auto_size_steps; ++step) {
            const float middle = (best + too_large) / 2.0F;
            (fits(middle) ? best : too_large) = middle;
        }
        return best;
    }

    // Each line is aligned by its own width. In a box without width, centring puts half of the
    // line on either side of the edge.
    [[nodiscard]] float left_edge(float width) const {
        return _box._min.x + (_box._size.x - width) * share_before(_format._align);
    }

    void place(const Line& line, float block_top, float size) {
        const float height = line._scale * line_height * size;
        const float bottom = block_top - line._top * size - height;
        // Leaves equal room above and below the capitals. At size 40 with capitals of 0.7 em, the
        // line is 50 high and the capitals 28, so the baseline lies 11 above the bottom.
        const float baseline = bottom + (height - _font.cap_height() * line._scale * size) / 2.0F;
        float pen = left_edge(line._width * size);
        for (std::size_t index = line._begin; index < line._end; ++index) {
            const Measure& measure = _measures[index];
            TextCharacter& character = _layout._characters[index];
            // The first gap of a line is left out as in take_line(), or the line would not match
            // its measured width.
            pen += index > line._begin ? measure._gap * size : 0.0F;
            character._cell = {{pen, bottom}, {measure._advance * size, height}};
            character._origin = Vec2{pen, baseline} + measure._shift * size;
            character._font_size = measure._scale * size;
            character._line = _layout._line_count;
            pen += measure._advance * size;
        }
    }

    const TextFormat& _format;
    Rect _box;
    Font& _font;
    TextLayout _layout;
    std::vector<Measure> _measures;
};

} // namespace

TextLayout lay_out(std::string_view text, const TextFormat& format, const Rect& box) {
    return Typesetter{text, format, box}.set();
}

} // namespace tw
