#pragma once

#include "engine/color.h"
#include "engine/math.h"
#include "engine/scene/scene.h"

#include <map>
#include <string>

namespace tw {

/// The material of a text: how its glyphs are dressed. Lengths are in ems, and together reach at most 0.18 beyond
/// a glyph's edge. The outline and the underlay fade with the text's own alpha.
struct TextStyle {
    /// Multiplies the text's colour.
    Color _face_color = colors::white;
    /// Makes the strokes thicker, or thinner when negative.
    float _face_dilate = 0.0F;

    Color _outline_color = colors::clear;
    float _outline_width = 0.0F;

    /// The underlay is a shadow or a glow behind the glyphs.
    Color _underlay_color = colors::clear;
    /// Not limited in length.
    Vec2 _underlay_offset{0.0F};
    float _underlay_dilate = 0.0F;
    float _underlay_softness = 0.0F;

    /// A soft drop shadow.
    [[nodiscard]] static TextStyle shadowed(Color shadow = colors::black.with_alpha(0.35F)) {
        return {._underlay_color = shadow, ._underlay_offset = {0.0F, -0.05F}, ._underlay_softness = 0.06F};
    }
    [[nodiscard]] static TextStyle outlined(Color outline, float width = 0.06F) {
        return {._outline_color = outline, ._outline_width = width};
    }

    bool operator==(const TextStyle&) const = default;
};

/// The styles that markup can name, as in `<font="comfortaa" material="story">`. Add one before a text uses it.
class TextStyles final : public SceneSystem {
public:
    explicit TextStyles(Scene& /*scene*/) {}

    void add(std::string name, const TextStyle& style) { _styles[std::move(name)] = style; }
    /// Null for an unknown name.
    [[nodiscard]] const TextStyle* find(const std::string& name) const {
        const auto found = _styles.find(name);
        return found != _styles.end() ? &found->second : nullptr;
    }

private:
    std::map<std::string, TextStyle> _styles;
};

} // namespace tw
