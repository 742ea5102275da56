#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/text.h"

#include <algorithm>

namespace tw {
namespace {

/// How much a field's value changes over an em.
constexpr float field_per_em = float{field_em} / (2.0F * float{field_spread});
/// Keeps a widened or blurred outline inside its field, whose border would otherwise show.
constexpr float lowest_edge = 0.04F;

/// From the back to the front. Each is drawn for all glyphs in turn, so that no outline covers a neighbour's face.
enum class Layer { underlay, outline, face };

/// A character that is ready to be drawn.
struct PosedGlyph {
    Quad _quad;
    Texture* _page = nullptr;
    const TextStyle* _style = nullptr;
    Color _color;
    float _font_size = 0.0F;
};

/// One layer of one glyph. Lengths are in ems.
struct Coat {
    Color _color;
    float _dilate = 0.0F;
    float _softness = 0.0F;
    Vec2 _offset{0.0F};
};

Quad quad_of(const TextCharacter& character, const CharacterPose& pose) {
    constexpr std::array<Vec2, 4> corners{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
    const Rect area = character._glyph->area();
    const Rect& uv = character._glyph->place()._uv;
    const Vec3 middle{character._origin + area.center() * character._font_size, 0.0F};
    const bool is_turned = pose._rotation != Vec3{0.0F};
    const Quat turn = is_turned ? from_euler(pose._rotation) : Quat{};

    Quad quad;
    for (std::size_t index = 0; index < quad.size(); ++index) {
        const Vec3 arm = Vec3{(corners[index] - 0.5F) * area._size * character._font_size, 0.0F} * pose._scale;
        quad[index]._position = middle + pose._offset + (is_turned ? turn * arm : arm);
        quad[index]._uv = uv._min + uv._size * corners[index];
    }
    return quad;
}

Coat coat_of(Layer layer, const TextStyle& style, Color color) {
    const Color fading = colors::white.with_alpha(color.a);
    const float outer_edge = style._face_dilate + style._outline_width;
    switch (layer) {
    case Layer::underlay:
        return {style._underlay_color * fading, outer_edge + style._underlay_dilate, style._underlay_softness,
                style._underlay_offset};
    case Layer::outline:
        // The outline lies under the whole face, and would darken a fading one unless it went first.
        return {style._outline_width > 0.0F ? style._outline_color * fading * fading : colors::clear, outer_edge};
    default:
        return {style._face_color * color, style._face_dilate};
    }
}

void draw_layer(DrawList& list, const PosedGlyph& glyph, Layer layer) {
    const Coat coat = coat_of(layer, *glyph._style, glyph._color);
    if (coat._color.a <= 0.0F) {
        return;
    }
    Quad quad = glyph._quad;
    for (DrawVertex& corner : quad) {
        corner._position += Vec3{coat._offset * glyph._font_size, 0.0F};
        corner._color = coat._color;
    }
    const float edge = std::max(0.5F - coat._dilate * field_per_em, lowest_edge);
    list.add_glyph(quad, *glyph._page, {edge, std::clamp(coat._softness * field_per_em, 0.0F, edge - lowest_edge)});
}

} // namespace

void Text::draw(DrawList& list) {
    const TextLayout& set = layout();
    std::vector<PosedGlyph> glyphs;
    glyphs.reserve(set._characters.size());
    for (std::size_t index = 0; index < set._characters.size(); ++index) {
        const TextCharacter& character = set._characters[index];
        if (character._glyph->_image._field.empty()) {
            continue;
        }
        const std::string& material = set._formats[character._format]._material;
        const TextStyle* named_style = material.empty() ? nullptr : scene().system<TextStyles>().find(material);
        glyphs.push_back({._quad = quad_of(character, pose(index)),
                          ._page = character._glyph->place()._page,
                          ._style = named_style != nullptr ? named_style : &_style,
                          ._color = character_color(index),
                          ._font_size = character._font_size});
    }
    for (const Layer layer : {Layer::underlay, Layer::outline, Layer::face}) {
        for (const PosedGlyph& glyph : glyphs) {
            draw_layer(list, glyph, layer);
        }
    }
}

} // namespace tw
