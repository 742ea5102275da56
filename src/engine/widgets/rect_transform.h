#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/signal.h"

#include <optional>
#include <string>

namespace tw {

/// Distances inwards from the four sides of a rectangle. Negative ones reach outwards.
struct Padding {
    float _left = 0.0F;
    float _bottom = 0.0F;
    float _right = 0.0F;
    float _top = 0.0F;

    [[nodiscard]] static constexpr Padding all(float distance) { return {distance, distance, distance, distance}; }
    [[nodiscard]] static constexpr Padding symmetric(float x, float y) { return {x, y, x, y}; }
    [[nodiscard]] Vec2 total() const { return {_left + _right, _bottom + _top}; }
    [[nodiscard]] Rect shrink(const Rect& rect) const {
        return {rect._min + Vec2{_left, _bottom}, rect._size - total()};
    }

    bool operator==(const Padding&) const = default;
};

/// Points of a rectangle, as fractions of it from the bottom left.
namespace anchors {
inline constexpr Vec2 bottom_left{0.0F, 0.0F};
inline constexpr Vec2 bottom{0.5F, 0.0F};
inline constexpr Vec2 bottom_right{1.0F, 0.0F};
inline constexpr Vec2 left{0.0F, 0.5F};
inline constexpr Vec2 center{0.5F, 0.5F};
inline constexpr Vec2 right{1.0F, 0.5F};
inline constexpr Vec2 top_left{0.0F, 1.0F};
inline constexpr Vec2 top{0.5F, 1.0F};
inline constexpr Vec2 top_right{1.0F, 1.0F};
} // namespace anchors

/// Where a rectangle lies in its parent's. Anchors are fractions of the parent; the size is that of the box between
/// the anchors plus `_size_delta`; `_position` leads from that box's pivot point to the rectangle's own pivot.
struct Placement {
    Vec2 _anchor_min = anchors::center;
    Vec2 _anchor_max = anchors::center;
    Vec2 _pivot = anchors::center;
    Vec2 _position{0.0F};
    Vec2 _size_delta{100.0F};

    /// A fixed size, its `anchor` point laid on the parent's and moved by `offset`. Like all of these it has its
    /// pivot in the middle, so that it scales and turns about that.
    [[nodiscard]] static Placement at(Vec2 anchor, Vec2 offset, Vec2 size);
    [[nodiscard]] static Placement centered(Vec2 size) { return at(anchors::center, Vec2{0.0F}, size); }
    /// The whole parent, less the padding.
    [[nodiscard]] static Placement fill(Padding padding = {});
    /// The box between two anchors, less the padding.
    [[nodiscard]] static Placement between(Vec2 anchor_min, Vec2 anchor_max, Padding padding = {});
    /// As wide as the parent less `side` on each side, and `inset` away from its top or bottom.
    [[nodiscard]] static Placement top_band(float height, float inset = 0.0F, float side = 0.0F);
    [[nodiscard]] static Placement bottom_band(float height, float inset = 0.0F, float side = 0.0F);
};

/// Gives a node a rectangle that is anchored in its parent's, in reference pixels. The node's origin is the pivot.
/// The node's local position is the truth and the anchored position is derived from it, so plain node tweens move
/// interface elements. Everything here works at once, also on an inactive node.
class RectTransform final : public Component {
public:
    explicit RectTransform(const Placement& placement = {});

    void set_placement(const Placement& placement);
    [[nodiscard]] Vec2 anchor_min() const { return _anchor_min; }
    [[nodiscard]] Vec2 anchor_max() const { return _anchor_max; }
    [[nodiscard]] Vec2 pivot() const { return _pivot; }
    [[nodiscard]] Vec2 size_delta() const { return _size_delta; }
    [[nodiscard]] Vec2 anchored_position() const;
    /// These three keep the anchored position.
    void set_anchors(Vec2 min, Vec2 max);
    void set_pivot(Vec2 pivot);
    void set_size_delta(Vec2 size_delta);
    void set_anchored_position(Vec2 position);
    /// The local position that an anchored position stands for: the target for a node tween.
    [[nodiscard]] Vec3 to_local_position(Vec2 anchored_position) const;

    /// From the lower-left anchor to the lower-left corner, and from the upper-right anchor to that corner.
    [[nodiscard]] Vec2 offset_min() const;
    [[nodiscard]] Vec2 offset_max() const;
    void set_offset_min(Vec2 offset);
    void set_offset_max(Vec2 offset);

    [[nodiscard]] Vec2 size() const { return _size; }
    void set_size(Vec2 size);
    /// In the node's own space.
    [[nodiscard]] Rect rect() const { return {-_pivot * _size, _size}; }
    /// The box around it in the world, which on a canvas is screen pixels from the bottom left.
    [[nodiscard]] Rect world_rect() const;
    /// The rectangle of the parent node; null when that has none.
    [[nodiscard]] RectTransform* parent_rect() const;

    /// For layout groups: covers `slot`, given in the parent's space. The same slot again moves nothing, which leaves
    /// tweens alone.
    void occupy(const Rect& slot);
    /// Catches up with the parent's rectangle. Only needed after Node::set_parent(); a canvas does it every frame.
    void follow_parent();

    Signal<> _on_size_changed;

private:
    [[nodiscard]] Rect anchor_box() const;
    void set_offsets(Vec2 min, Vec2 max);
    void follow_with_children() const;

    Vec2 _anchor_min{0.0F};
    Vec2 _anchor_max{0.0F};
    Vec2 _pivot{0.0F};
    Vec2 _size_delta{0.0F};

    Vec2 _size{0.0F};
    /// The point of the parent's space from which the anchored position counts.
    Vec2 _origin{0.0F};
    std::optional<Rect> _slot;
};

/// A new child node with a rectangle.
RectTransform& create_rect(Node& parent, std::string name, const Placement& placement = Placement::fill(),
                           bool is_active = true);

/// The node's rectangle; a node that has none is given one that fills its parent.
RectTransform& rect_of(Node& node);

} // namespace tw
