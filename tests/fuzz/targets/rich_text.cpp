/*
 * Lays out arbitrary bytes as rich text, as rich text sized to fit a box, and as plain typed text,
 * and checks that the result can be drawn.
 */
#include "engine/text/text_layout.h"
#include "engine/utf8.h"
#include "fuzz/targets/targets.h"

#include <cmath>

namespace tw::fuzz {
namespace {

// The far corner is the near one plus the size, so an infinity or NaN in either shows up in it.
bool is_finite(const Rect& rect) {
    return std::isfinite(rect.max().x) && std::isfinite(rect.max().y);
}

void expect_sound(const TextLayout& layout) {
    expect(is_finite(layout._bounds) && layout._font_size > 0.0F, "a finite text of some size");
    for (const TextCharacter& character : layout._characters) {
        expect(character._glyph != nullptr && character._format < layout._formats.size(), "a glyph and a format");
        expect(is_finite(character._cell) && character._line < layout._line_count, "a place on a line");
    }
}

} // namespace

void rich_text(std::string_view bytes) {
    const std::u32string code_points = utf8::decode(bytes);
    // Starts from code points, since invalid bytes were already replaced and cannot come back.
    expect(utf8::decode(utf8::encode(code_points)) == code_points, "code points to survive encoding");

    const Rect box{{0.0F, 0.0F}, {400.0F, 200.0F}};
    expect_sound(lay_out(bytes, {}, {}));
    expect_sound(lay_out(bytes, {._is_auto_size = true}, box));

    const TextLayout typed = lay_out(bytes, {._is_markup = false}, box);
    expect_sound(typed);
    // Without markup nothing is read as a tag, so each code point must have its character.
    expect(typed._characters.size() == code_points.size(), "what a player typed to be shown whole");
}

} // namespace tw::fuzz
