/*
 * Opens a font with FreeType and renders its glyphs as distance fields. `load` puts a glyph into
 * the face's one slot, from which its measures and outline are read; the outline is framed, drawn
 * as oversampled coverage and passed to make_distance_field. The slot's content lasts only until
 * the next load, so calls on one face must not overlap.
 */
#include "engine/glyphs/font_face.h"

#include "engine/glyphs/distance_field.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <string>

namespace tw {
namespace {

/// FreeType counts in 64ths of a sample.
constexpr FT_Pos units_per_pixel = FT_Pos{64} * field_oversampling;
// 64 * 3 * 64 = 12288, which holds only at the pixel size that the constructor sets.
constexpr float units_per_em = units_per_pixel * field_em;

// Rounds down below zero too, where integer division would not: -1 unit lies in pixel -1.
int floor_to_pixels(FT_Pos units) {
    return static_cast<int>(std::floor(static_cast<double>(units) / units_per_pixel));
}

// The control box may exceed the outline but never cuts it. For x from -10 to 400 units the pixels
// are -1 to 2, so the left is -13 and the width 2 + 1 + 12 + 13 = 28.
void fit_field_around(const FT_Outline& outline, GlyphMetrics& metrics) {
    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    metrics._left = static_cast<std::int16_t>(floor_to_pixels(box.xMin) - field_spread);
    metrics._bottom = static_cast<std::int16_t>(floor_to_pixels(box.yMin) - field_spread);
    metrics._width = static_cast<std::uint16_t>(floor_to_pixels(box.xMax) + 1 + field_spread - metrics._left);
    metrics._height = static_cast<std::uint16_t>(floor_to_pixels(box.yMax) + 1 + field_spread - metrics._bottom);
}

std::vector<std::uint8_t> coverage_of(FT_Library library, FT_Outline& outline, const GlyphMetrics& metrics) {
    FT_Bitmap bitmap{};
    bitmap.width = metrics._width * unsigned{field_oversampling};
    bitmap.rows = metrics._height * unsigned{field_oversampling};
    std::vector<std::uint8_t> coverage(std::size_t{bitmap.width} * bitmap.rows);
    bitmap.buffer = coverage.data();
    // A negative pitch puts the bottom row first.
    bitmap.pitch = -static_cast<int>(bitmap.width);
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    bitmap.num_grays = 256;
    // Moves the frame's lower left corner to the bitmap's origin. This changes the slot's own
    // outline, so the frame must be measured before.
    FT_Outline_Translate(&outline, -metrics._left * units_per_pixel, -metrics._bottom * units_per_pixel);
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    return coverage;
}

} // namespace

struct FontFace::FreeType {
    /// Into the face's glyph slot.
    [[nodiscard]] bool load(char32_t code_point) const {
        // Index 0 is the font's missing glyph and counts as absent, as does everything in a face
        // that did not open.
        const FT_UInt index = _face != nullptr ? FT_Get_Char_Index(_face, code_point) : 0;
        return index != 0 && FT_Load_Glyph(_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
    }

    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

FontFace::FontFace(const FontFile& file) : _free_type(std::make_unique<FreeType>()) {
    const std::string path = std::string{font_folder}.append(file._file);
    // When either step fails `_face` stays null, which `is_open` and `load` test.
    if (FT_Init_FreeType(&_free_type->_library) == 0 &&
        FT_New_Face(_free_type->_library, path.c_str(), 0, &_free_type->_face) == 0) {
        FT_Set_Pixel_Sizes(_free_type->_face, 0, field_em * field_oversampling);
    }
}

FontFace::~FontFace() {
    // Closes the library's faces as well.
    FT_Done_FreeType(_free_type->_library);
}

bool FontFace::is_open() const {
    return _free_type->_face != nullptr;
}

float FontFace::cap_height() const {
    const FT_Pos height = _free_type->load(U'H') ? _free_type->_face->glyph->metrics.horiBearingY : 0;
    return height > 0 ? static_cast<float>(height) / units_per_em : 1.0F;
}

std::optional<GlyphImage> FontFace::render(char32_t code_point) const {
    if (!_free_type->load(code_point)) {
        return std::nullopt;
    }
    FT_GlyphSlotRec& slot = *_free_type->_face->glyph;
    GlyphImage image;
    image._metrics = {._code_point = code_point, ._advance = static_cast<float>(slot.advance.x) / units_per_em};
    // A space has no points and keeps its advance, a size of 0 and an empty field.
    if (slot.outline.n_points > 0) {
        fit_field_around(slot.outline, image._metrics);
        const auto coverage = coverage_of(_free_type->_library, slot.outline, image._metrics);
        image._field = make_distance_field(coverage, image._metrics._width, image._metrics._height);
    }
    return image;
}

} // namespace tw
