/*
 * Turns a baked font into one run of bytes and back: a header, the kerning pairs, then each
 * glyph's metrics followed by its field. Values are copied as they lie in memory, so writer and
 * reader must agree on struct layouts and order. Each read takes its bytes off the front of the
 * view, where the next one goes on.
 */
#include "engine/glyphs/baked_font.h"

#include <cstring>

namespace tw {
namespace {

struct Header {
    float _cap_height = 0.0F;
    std::uint32_t _pair_count = 0;
    std::uint32_t _glyph_count = 0;
};

template <class T>
void write(std::string& bytes, const T* values, std::size_t count = 1) {
    if (count > 0) {
        bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
    }
}

template <class T>
std::optional<std::vector<T>> read(std::string_view& bytes, std::size_t count = 1) {
    // Dividing avoids the overflow that multiplying a huge count could cause. With 30 bytes left,
    // a count of 3 pairs of 12 bytes is refused, as 30 / 12 = 2.
    if (bytes.size() / sizeof(T) < count) {
        return std::nullopt;
    }
    std::vector<T> values(count);
    if (count > 0) {
        std::memcpy(values.data(), bytes.data(), count * sizeof(T));
        bytes.remove_prefix(count * sizeof(T));
    }
    return values;
}

std::optional<GlyphImage> read_glyph(std::string_view& bytes) {
    const auto metrics = read<GlyphMetrics>(bytes);
    if (!metrics) {
        return std::nullopt;
    }
    // The field's length is not stored but follows from the metrics. A space, 0 by 0, reads an
    // empty field and still succeeds.
    auto field = read<std::uint8_t>(bytes, std::size_t{metrics->front()._width} * metrics->front()._height);
    if (!field) {
        return std::nullopt;
    }
    return GlyphImage{metrics->front(), std::move(*field)};
}

} // namespace

std::string BakedFont::file_name(std::string_view font_name) {
    return std::string{"fonts/"}.append(font_name).append(".glyphs");
}

std::optional<BakedFont> BakedFont::from_bytes(std::string_view bytes) {
    const auto header = read<Header>(bytes);
    auto kerning = header ? read<KerningPair>(bytes, header->front()._pair_count) : std::nullopt;
    if (!kerning) {
        return std::nullopt;
    }
    BakedFont font{._cap_height = header->front()._cap_height, ._kerning = std::move(*kerning)};
    while (font._glyphs.size() < header->front()._glyph_count) {
        auto glyph = read_glyph(bytes);
        if (!glyph) {
            return std::nullopt;
        }
        font._glyphs.push_back(std::move(*glyph));
    }
    return font;
}

std::string BakedFont::to_bytes() const {
    const Header header{_cap_height, static_cast<std::uint32_t>(_kerning.size()),
                        static_cast<std::uint32_t>(_glyphs.size())};
    std::string bytes;
    write(bytes, &header);
    write(bytes, _kerning.data(), _kerning.size());
    for (const GlyphImage& glyph : _glyphs) {
        write(bytes, &glyph._metrics);
        // The field must hold exactly width * height bytes, or the reader loses its place for
        // every later glyph.
        write(bytes, glyph._field.data(), glyph._field.size());
    }
    return bytes;
}

} // namespace tw
