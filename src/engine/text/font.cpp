/*
 * Finds fonts by name and hands out their glyphs, each rendered or unpacked once and then kept. A
 * lookup goes from the fitting font through the fallbacks to a replacement character, and
 * own_glyph() opens a font's file only when its map has no entry for the character. A glyph's
 * field enters the atlas shared by all fonts when its place is first asked for.
 */
#include "engine/text/font.h"

#include "engine/content.h"
#include "engine/glyphs/font_face.h"
#include "engine/log.h"
#include "engine/render/texture.h"
#include "engine/text/fonts.h"
#include "engine/utf8.h"

#include <algorithm>

namespace tw {
namespace {

// Tried in this order. glyph() uses what find() returns without a test, so these names must be in
// font_files.
constexpr std::array<std::string_view, 2> fallback_fonts{"dejavu", "wenquanyi"};

/// Packs fields into pages, shelf by shelf.
class GlyphAtlas {
public:
    // Fills a shelf from left to right, and _shelf_top marks where the next one begins. Images 400
    // wide and 50, 60 and 40 high land at (0, 0), (400, 0) and, as 1200 exceeds 1024, at (0, 60).
    // A full page is left for good, since only the last one is written to.
    AtlasPlace add(const GlyphImage& image) {
        const IVec2 size{image._metrics._width, image._metrics._height};
        if (_cursor.x + size.x > page_size) {
            _cursor = {0, _shelf_top};
        }
        if (_pages.empty() || _cursor.y + size.y > page_size) {
            _pages.push_back(Texture::distance_field(IVec2{page_size}));
            _cursor = {0, 0};
            _shelf_top = 0;
        }
        const IVec2 corner = _cursor;
        _pages.back()->write(corner, size, image._field);
        _cursor.x += size.x;
        _shelf_top = std::max(_shelf_top, corner.y + size.y);
        return {_pages.back().get(), {Vec2{corner} / float{page_size}, Vec2{size} / float{page_size}}};
    }

private:
    static constexpr int page_size = 1024;

    std::vector<std::shared_ptr<Texture>> _pages;
    IVec2 _cursor{0};
    int _shelf_top = 0;
};

BakedFont load_baked(std::string_view name) {
    const std::filesystem::path file = ContentFolders::common().require(BakedFont::file_name(name));
    std::optional<BakedFont> font = BakedFont::from_bytes(read_content_file(file));
    if (!font) {
        throw ContentError(file.string() + ": expected a whole baked font");
    }
    return std::move(*font);
}

} // namespace

Rect Glyph::area() const {
    const GlyphMetrics& metrics = _image._metrics;
    return {Vec2{metrics._left, metrics._bottom} / float{field_em},
            Vec2{metrics._width, metrics._height} / float{field_em}};
}

const AtlasPlace& Glyph::place() const {
    static GlyphAtlas atlas;
    // A null page marks a glyph that is not in the atlas yet.
    if (_place._page == nullptr) {
        _place = atlas.add(_image);
    }
    return _place;
}

Font* Font::find(std::string_view name) {
    static std::array<std::unique_ptr<Font>, font_files.size()> loaded;
    for (std::size_t index = 0; index < font_files.size(); ++index) {
        if (font_files[index]._name == name) {
            if (!loaded[index]) {
                // If the constructor throws, the slot stays empty and the next call tries again.
                loaded[index] = std::make_unique<Font>(font_files[index]);
            }
            return loaded[index].get();
        }
    }
    return nullptr;
}

Font::Font(const FontFile& file) : _file(file) {
    if (!file._is_baked) {
        // A font that was not baked opens its file at once for the cap height. It gets no kerning
        // pairs, so kerning() gives 0 for it.
        _cap_height = face().cap_height();
        return;
    }
    BakedFont baked = load_baked(file._name);
    _cap_height = baked._cap_height;
    _kerning = std::move(baked._kerning);
    for (GlyphImage& image : baked._glyphs) {
        const char32_t code_point = image._metrics._code_point;
        // Glyphs point back to their font, so a Font must stay where it was made.
        _glyphs[code_point] = Glyph{this, std::move(image)};
    }
}

Font::~Font() = default;

bool Font::is_icon_font() const {
    return _file._name == fonts::icons;
}

const Glyph& Font::glyph(char32_t code_point) {
    // The icon font has blanks for letters, which are no use to anybody.
    Font& first_choice = is_icon(code_point) ? *find(fonts::icons) : (is_icon_font() ? *find(fonts::quicksand) : *this);
    if (const Glyph* own = first_choice.own_glyph(code_point)) {
        return *own;
    }
    for (const std::string_view name : fallback_fonts) {
        if (const Glyph* borrowed = find(name)->own_glyph(code_point)) {
            return *borrowed;
        }
    }
    // Tries U+FFFD and, if that is lacking too, a question mark; some font in the chain must have
    // one of them.
    return glyph(code_point == utf8::replacement ? U'?' : utf8::replacement);
}

float Font::kerning(char32_t left, char32_t right) const {
    const auto characters = [](const KerningPair& pair) { return std::pair{pair._left, pair._right}; };
    // Needs the pairs sorted by left and then right character. The search gives the first pair
    // that is not smaller, hence the test for equality.
    const auto found = std::ranges::lower_bound(_kerning, std::pair{left, right}, {}, characters);
    return found != _kerning.end() && found->_left == left && found->_right == right ? found->_shift : 0.0F;
}

const Glyph* Font::own_glyph(char32_t code_point) {
    // An empty entry is made first and stays if rendering fails, so the file is asked once per
    // character. References to glyphs hold while the map grows.
    const auto [entry, is_new] = _glyphs.try_emplace(code_point);
    if (is_new) {
        if (auto image = face().render(code_point)) {
            entry->second = Glyph{this, std::move(*image)};
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

FontFace& Font::face() {
    if (!_face) {
        _face = std::make_unique<FontFace>(_file);
        // The face is kept even when it did not open, so the warning comes once per font.
        if (!_face->is_open()) {
            log::warning("Cannot read the font {}{}; some characters will be missing.", font_folder, _file._file);
        }
    }
    return *_face;
}

bool is_icon(char32_t code_point) {
    // The Private Use Area of the basic plane, and everything from plane 16 on; U+F0000 is not an
    // icon.
    return (code_point >= U'\uE000' && code_point <= U'\uF8FF') || code_point >= U'\U00100000';
}

} // namespace tw
