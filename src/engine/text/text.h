#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// How one character departs from its place in the layout. It turns and scales about its own middle.
struct CharacterPose {
    /// In the node's space.
    Vec3 _offset{0.0F};
    /// Euler angles in degrees.
    Vec3 _rotation{0.0F};
    Vec3 _scale{1.0F};
    /// In place of the colour that the text and its markup give.
    std::optional<Color> _color;
};

/// Rich text, on a canvas or in the world, where it faces -z. It fills the node's RectTransform or, without one, a box
/// about the node's origin. It takes no pointer hits. All queries are up to date at once, also while it is hidden.
///
///     node.add<Text>("Level 4", TextFormat{._font_size = 56.0F}, color);
///
/// Markup: `<color=#RRGGBB>`, `<size=150%>`, `<font="name" material="style">`, `<mspace=0.9em>`, `<link="id">`, each
/// with its closing tag. Anything else between angle brackets is shown as it stands.
class Text final : public Drawable {
public:
    explicit Text(std::string text = {}, TextFormat format = {}, Color color = colors::white);

    [[nodiscard]] const std::string& text() const { return _text; }
    /// The characters' poses stay, by index.
    void set_text(std::string text);
    /// Without its markup.
    [[nodiscard]] std::string plain_text() const;

    /// Markup colours replace the red, green and blue of this one, and share its alpha.
    [[nodiscard]] Color color() const { return _color; }
    void set_color(Color color);
    [[nodiscard]] const TextStyle& style() const { return _style; }
    void set_style(const TextStyle& style);

    [[nodiscard]] const TextFormat& format() const { return _format; }
    void set_format(TextFormat format);
    /// One of `fonts`.
    void set_font(std::string_view name);
    [[nodiscard]] float font_size() const { return _format._font_size; }
    void set_font_size(float size);
    void set_alignment(TextAlign align, TextVerticalAlign vertical_align = TextVerticalAlign::middle);
    void set_wrapping(bool is_wrapping);
    void set_auto_size(bool is_auto_size);
    /// Switches auto-sizing on.
    void set_auto_size_range(float min_size, float max_size);
    void set_markup(bool is_markup);

    /// In the node's space.
    [[nodiscard]] Rect box() const;
    /// For a node without a RectTransform. With the default, zero, the text is aligned on the node's origin.
    void set_box_size(Vec2 size);

    [[nodiscard]] const TextLayout& layout() const;
    [[nodiscard]] const std::vector<TextCharacter>& characters() const { return layout()._characters; }
    /// What the lines cover, in the node's space.
    [[nodiscard]] Rect bounds() const { return layout()._bounds; }
    /// The box around the bounds in the world, which on a canvas is screen pixels from the bottom left.
    [[nodiscard]] Rect world_bounds() const;
    /// The size that it needs at its full font size when wrapped at `width`; 0 stands for no wrapping.
    [[nodiscard]] Vec2 preferred_size(float width = 0.0F) const;

    /// The middle of a caret before that character, in the node's space; past the end, after the last.
    [[nodiscard]] Vec2 caret_position(std::size_t index) const;
    /// The caret place nearest to a point of the node's space.
    [[nodiscard]] std::size_t caret_index_at(Vec2 local_point) const;
    /// The id of the link at a point of the world: on a canvas, the pointer's position with z = 0.
    [[nodiscard]] std::optional<std::string> link_at(Vec3 world_point) const;
    /// The id of the link that a ray through the world meets.
    [[nodiscard]] std::optional<std::string> link_along(Vec3 origin, Vec3 direction) const;

    /// See CharTweener for animating these.
    [[nodiscard]] CharacterPose pose(std::size_t index) const;
    void set_pose(std::size_t index, const CharacterPose& pose);
    void clear_poses();
    /// Its pose's colour, else its markup's, else the text's.
    [[nodiscard]] Color character_color(std::size_t index) const;

    void draw(DrawList& list) override;

private:
    template <class Value>
    void change_format(Value TextFormat::*field, Value value);

    std::string _text;
    TextFormat _format;
    Color _color;
    TextStyle _style;
    Vec2 _box_size{0.0F};
    std::vector<CharacterPose> _poses;

    mutable std::optional<TextLayout> _layout;
    /// The box that `_layout` was made for.
    mutable Rect _layout_box;
    /// The last answer of preferred_size(), and the width that it was for: layouts ask every frame.
    mutable std::optional<std::pair<float, Vec2>> _preferred;
};

} // namespace tw
