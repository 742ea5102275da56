/*
 * Computes anchored rectangles and keeps them in step with their parents. The anchored position is
 * the node's local position counted from `_origin`, so a change of origin has to move the node to
 * preserve it. Setters for anchors, pivot and size delta store their value and go through
 * follow_parent(), which updates origin and size and passes a new size on to the children. Layouts
 * use occupy(), which remembers its slot so as not to disturb a node that has moved since.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/scene/node.h"

#include <glm/common.hpp>

namespace tw {
namespace {

/// Layouts run every frame, and their rounding errors must not count as movement.
bool is_same_place(Vec2 first, Vec2 second) {
    constexpr float tolerance = 0.001F;
    return glm::distance(first, second) < tolerance;
}

} // namespace

Placement Placement::at(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {._anchor_min = anchor,
            ._anchor_max = anchor,
            ._position = offset + (anchors::center - anchor) * size,
            ._size_delta = size};
}

Placement Placement::fill(Padding padding) {
    return between(anchors::bottom_left, anchors::top_right, padding);
}

Placement Placement::between(Vec2 anchor_min, Vec2 anchor_max, Padding padding) {
    return {._anchor_min = anchor_min,
            ._anchor_max = anchor_max,
            ._position = Vec2{padding._left - padding._right, padding._bottom - padding._top} * 0.5F,
            ._size_delta = -padding.total()};
}

Placement Placement::top_band(float height, float inset, float side) {
    // Both anchors lie on the top edge, so their box has no height and the negative bottom padding
    // supplies it: height 80 and inset 10 give paddings of -90 and 10, hence a size of 80.
    return between(anchors::top_left, anchors::top_right, {side, -inset - height, side, inset});
}

Placement Placement::bottom_band(float height, float inset, float side) {
    return between(anchors::bottom_left, anchors::bottom_right, {side, inset, side, -inset - height});
}

RectTransform::RectTransform(const Placement& placement) {
    set_placement(placement);
}

void RectTransform::set_placement(const Placement& placement) {
    _anchor_min = placement._anchor_min;
    _anchor_max = placement._anchor_max;
    _size_delta = placement._size_delta;
    _slot.reset();
    // This still counts from the old origin; set_pivot() then finds the new one and carries the
    // anchored position over.
    set_anchored_position(placement._position);
    set_pivot(placement._pivot);
}

Vec2 RectTransform::anchored_position() const {
    return Vec2{node().local_position()} - _origin;
}

void RectTransform::set_anchors(Vec2 min, Vec2 max) {
    _anchor_min = min;
    _anchor_max = max;
    follow_parent();
}

void RectTransform::set_pivot(Vec2 pivot) {
    _pivot = pivot;
    follow_parent();
    // The pivot shifts rect() even when size and origin stay as they were, a case in which
    // follow_parent() tells nobody.
    node().mark_changed();
    follow_with_children();
}

void RectTransform::set_size_delta(Vec2 size_delta) {
    _size_delta = size_delta;
    follow_parent();
}

void RectTransform::set_anchored_position(Vec2 position) {
    const Vec3 local = to_local_position(position);
    if (!is_same_place(Vec2{local}, Vec2{node().local_position()})) {
        node().set_local_position(local);
    }
}

Vec3 RectTransform::to_local_position(Vec2 anchored_position) const {
    return {_origin + anchored_position, node().local_position().z};
}

Vec2 RectTransform::offset_min() const {
    return anchored_position() - _size_delta * _pivot;
}

Vec2 RectTransform::offset_max() const {
    return offset_min() + _size_delta;
}

void RectTransform::set_offset_min(Vec2 offset) {
    set_offsets(offset, offset_max());
}

void RectTransform::set_offset_max(Vec2 offset) {
    set_offsets(offset_min(), offset);
}

void RectTransform::set_offsets(Vec2 min, Vec2 max) {
    set_anchored_position(min + (max - min) * _pivot);
    set_size_delta(max - min);
}

void RectTransform::set_size(Vec2 size) {
    if (!is_same_place(size, _size)) {
        // Only the difference from the anchor box is stored: 200 wide in a box of 300 is a delta
        // of -100.
        set_size_delta(size - anchor_box()._size);
    }
}

Rect RectTransform::world_rect() const {
    const Rect local = rect();
    Vec2 min{node().transform_point({local._min, 0.0F})};
    Vec2 max = min;
    // Once the node is rotated, any corner can be the outermost, so all four count.
    for (const Vec2& corner : {anchors::bottom_right, anchors::top_left, anchors::top_right}) {
        const Vec2 point{node().transform_point({local._min + local._size * corner, 0.0F})};
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

RectTransform* RectTransform::parent_rect() const {
    return node().parent() != nullptr ? node().parent()->get<RectTransform>() : nullptr;
}

void RectTransform::occupy(const Rect& slot) {
    follow_parent();
    // Taken relative to the origin, a slot that moves along with the anchors counts as the same,
    // since follow_parent() has already moved the node.
    const Rect anchored_slot{slot._min - _origin, slot._size};
    set_size(slot._size);
    if (!_slot || !is_same_place(_slot->_min, anchored_slot._min) || !is_same_place(_slot->_size, slot._size)) {
        _slot = anchored_slot;
        set_anchored_position(anchored_slot._min + slot._size * _pivot);
    }
}

void RectTransform::follow_parent() {
    const Rect box = anchor_box();
    const Vec2 origin = box._min + box._size * _pivot;
    if (origin != _origin) {
        // Has to be read before `_origin` changes, as it is derived from it.
        const Vec2 position = anchored_position();
        _origin = origin;
        set_anchored_position(position);
    }
    const Vec2 size = box._size + _size_delta;
    if (size != _size) {
        _size = size;
        node().mark_changed();
        // Children read the new `_size`, so it is stored first; the signal comes last, when they
        // have caught up.
        follow_with_children();
        _on_size_changed.emit();
    }
}

void RectTransform::follow_with_children() const {
    for (Node* child : node().children()) {
        if (auto* child_rect = child->get<RectTransform>()) {
            child_rect->follow_parent();
        }
    }
}

Rect RectTransform::anchor_box() const {
    const RectTransform* parent = parent_rect();
    const Rect area = parent != nullptr ? parent->rect() : Rect{};
    return {area._min + area._size * _anchor_min, area._size * (_anchor_max - _anchor_min)};
}

RectTransform& create_rect(Node& parent, std::string name, const Placement& placement, bool is_active) {
    return parent.create_child(std::move(name), is_active).add<RectTransform>(placement);
}

RectTransform& rect_of(Node& node) {
    auto* rect = node.get<RectTransform>();
    return rect != nullptr ? *rect : node.add<RectTransform>(Placement::fill());
}

} // namespace tw
