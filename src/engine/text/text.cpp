/*
 * Keeps a text with its format and colour, and lays it out only when someone asks. Changing the
 * text or the format drops the cached layout and preferred size; a change of the box is noticed by
 * layout() itself. Poses lie over the layout by character index and leave it as it is. Carets,
 * links and bounds are all worked out from the character cells or bounds of a layout, in the
 * text's local space.
 */
#include "engine/text/text.h"

#include "engine/utf8.h"
#include "engine/widgets/rect_transform.h"

#include <glm/common.hpp>

#include <limits>

namespace tw {

Text::Text(std::string text, TextFormat format, Color color) : _text(std::move(text)), _color(color) {
    set_format(std::move(format));
}

void Text::set_text(std::string text) {
    if (text != _text) {
        change(_text, std::move(text));
        _layout.reset();
        _preferred.reset();
    }
}

std::string Text::plain_text() const {
    std::string plain;
    for (const TextCharacter& character : characters()) {
        plain += utf8::encode(character._code_point);
    }
    return plain;
}

void Text::set_color(Color color) {
    // Neither colour nor style goes into lay_out(), so the layout can stay.
    change(_color, color);
}

void Text::set_style(const TextStyle& style) {
    change(_style, style);
}

void Text::set_format(TextFormat format) {
    if (format == _format) {
        return;
    }
    if (!has_font(format._font)) {
        log::error("There is no font named \"{}\".", format._font);
        // An unknown font costs only the font: the present one is kept and the other changes still
        // apply.
        format._font = _format._font;
    }
    change(_format, std::move(format));
    _layout.reset();
    _preferred.reset();
}

template <class Value>
void Text::change_format(Value TextFormat::*field, Value value) {
    // Goes through set_format(), so each single setter gets its comparison, font check and
    // dropping of caches. Several in a row cost one layout, made at the next use.
    TextFormat format = _format;
    format.*field = std::move(value);
    set_format(std::move(format));
}

void Text::set_font(std::string_view name) {
    change_format(&TextFormat::_font, std::string{name});
}

void Text::set_font_size(float size) {
    change_format(&TextFormat::_font_size, size);
}

void Text::set_alignment(TextAlign align, TextVerticalAlign vertical_align) {
    change_format(&TextFormat::_align, align);
    change_format(&TextFormat::_vertical_align, vertical_align);
}

void Text::set_wrapping(bool is_wrapping) {
    change_format(&TextFormat::_is_wrapping, is_wrapping);
}

void Text::set_auto_size(bool is_auto_size) {
    change_format(&TextFormat::_is_auto_size, is_auto_size);
}

void Text::set_auto_size_range(float min_size, float max_size) {
    change_format(&TextFormat::_min_font_size, min_size);
    change_format(&TextFormat::_max_font_size, max_size);
    set_auto_size(true);
}

void Text::set_markup(bool is_markup) {
    change_format(&TextFormat::_is_markup, is_markup);
}

Rect Text::box() const {
    const auto* rect = node().get<RectTransform>();
    // Without a RectTransform the box is centred on the node: a size of 200 by 100 starts at
    // (-100, -50).
    return rect != nullptr ? rect->rect() : Rect{_box_size * -0.5F, _box_size};
}

void Text::set_box_size(Vec2 size) {
    change(_box_size, size);
}

const TextLayout& Text::layout() const {
    const Rect present_box = box();
    // The RectTransform can change without telling the text, so the box is compared at every call.
    // A new layout overwrites the old one, so references into it do not last.
    if (!_layout || present_box != _layout_box) {
        _layout = lay_out(_text, _format, present_box);
        _layout_box = present_box;
    }
    return *_layout;
}

Rect Text::world_bounds() const {
    const Rect local = bounds();
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    // All four corners are needed, because a turned text may have its extremes at any of them. A
    // square of side 2 turned by 45 degrees gives a box about 2.83 wide.
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        const Vec2 point{node().transform_point({local._min + local._size * corner, 0.0F})};
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

Vec2 Text::preferred_size(float width) const {
    // Remembers one width only; asking for two in turn lays the text out each time.
    if (!_preferred || _preferred->first != width) {
        TextFormat format = _format;
        format._is_auto_size = false;
        _preferred.emplace(width, lay_out(_text, format, {._size = {width, 0.0F}})._bounds._size);
    }
    return _preferred->second;
}

Vec2 Text::caret_position(std::size_t index) const {
    const std::vector<TextCharacter>& all = characters();
    if (all.empty()) {
        // An empty text has no cell to go by, so a space stands in for it.
        return lay_out(" ", _format, box())._bounds.center();
    }
    const Rect& cell = all[std::min(index, all.size() - 1)]._cell;
    // In "abc", 0 to 2 give the left edges of the characters, and 3 or more the right edge of the
    // c.
    return {index < all.size() ? cell._min.x : cell.max().x, cell.center().y};
}

std::size_t Text::caret_index_at(Vec2 local_point) const {
    // The nearest line first, then the nearest place on it.
    const auto distance = [&](std::size_t index) {
        const Vec2 gap = glm::abs(caret_position(index) - local_point);
        // Pairs compare by their first part, so the horizontal gap decides only between places at
        // equal height.
        return std::pair{gap.y, gap.x};
    };
    std::size_t nearest = 0;
    for (std::size_t index = 1; index <= characters().size(); ++index) {
        if (distance(index) < distance(nearest)) {
            nearest = index;
        }
    }
    return nearest;
}

std::optional<std::string> Text::link_at(Vec3 world_point) const {
    const Vec2 point{node().inverse_transform_point(world_point)};
    const TextLayout& set = layout();
    for (const TextCharacter& character : set._characters) {
        const std::string& link = set._formats[character._format]._link;
        if (!link.empty() && character._cell.contains(point)) {
            return link;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Text::link_along(Vec3 origin, Vec3 direction) const {
    const Vec3 normal = node().rotation() * Vec3{0.0F, 0.0F, 1.0F};
    const float approach = glm::dot(direction, normal);
    const float gap = glm::dot(node().position() - origin, normal);
    // Parallel to the text, or the plane lies behind the origin. The sign of the normal cancels
    // out, so a text can be hit from either side.
    if (approach == 0.0F || gap / approach < 0.0F) {
        return std::nullopt;
    }
    // The direction need not have length 1: from z = -10 along (0, 0, 2) to a text at z = 0, the
    // factor is 10 / 2 = 5.
    return link_at(origin + direction * (gap / approach));
}

CharacterPose Text::pose(std::size_t index) const {
    return index < _poses.size() ? _poses[index] : CharacterPose{};
}

void Text::set_pose(std::size_t index, const CharacterPose& pose) {
    if (index >= _poses.size()) {
        // The list of poses stays empty until the first is set, then covers all characters; an
        // index past the end is ignored.
        if (index >= characters().size()) {
            return;
        }
        _poses.resize(characters().size());
    }
    _poses[index] = pose;
    mark_changed();
}

void Text::clear_poses() {
    _poses.clear();
    mark_changed();
}

Color Text::character_color(std::size_t index) const {
    // A pose's colour wins and is used as it is, with its own alpha.
    if (index < _poses.size() && _poses[index]._color) {
        return *_poses[index]._color;
    }
    const TextLayout& set = layout();
    if (index >= set._characters.size()) {
        return _color;
    }
    const std::optional<Color>& marked = set._formats[set._characters[index]._format]._color;
    // A marked colour fades with the text: alpha 0.8 in a text of alpha 0.5 gives 0.4.
    return marked ? marked->with_alpha(marked->a * _color.a) : _color;
}

} // namespace tw
