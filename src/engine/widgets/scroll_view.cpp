/*
 * Keeps the scroll position in one place, the content's anchored y. A drag places the content
 * relative to the press while on_update() measures its speed; without a grab, on_update() lets it
 * coast and draws it back from beyond an end. Jumps use set_offset(), which clamps and stops the
 * speed, whereas drags and coasting call move_to() directly so that they can overstretch.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/image.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

// What is left after one frame: of the speed, and of the stretch beyond an end.
constexpr float friction = 0.955F;
constexpr float stretch_decay = 0.8F;
constexpr float overshoot_friction = 0.5F;
/// The newest frame's share in the speed of a drag.
constexpr float velocity_smoothing = 0.4F;
constexpr float rest_speed = 20.0F;
constexpr float rest_distance = 0.5F;
/// How far a drag can pull the content beyond an end.
constexpr float max_stretch = 220.0F;
constexpr float wheel_step = 160.0F;
constexpr float bar_width = 8.0F;
constexpr float bar_margin = 8.0F;
constexpr float bar_min_length = 64.0F;

constexpr Placement hanging_from_top{._anchor_min = anchors::top_left,
                                     ._anchor_max = anchors::top_right,
                                     ._pivot = anchors::top,
                                     ._size_delta = Vec2{0.0F}};

} // namespace

ScrollView::ScrollView() : _viewport(rect_of(node())), _content(create_rect(node(), "content", hanging_from_top)) {
    node().add<ClipRect>();
    node().add<HitArea>();
}

float ScrollView::offset() const {
    return _content.anchored_position().y;
}

// Content shorter than the view gives 0, so std::clamp in clamped() gets a valid range.
float ScrollView::max_offset() const {
    return std::max(_content.size().y - _viewport.size().y, 0.0F);
}

void ScrollView::set_offset(float offset) {
    _velocity = 0.0F;
    move_to(clamped(offset));
}

void ScrollView::center_on(float depth) {
    set_offset(depth - _viewport.size().y * 0.5F);
}

void ScrollView::show_scroll_bar(Color color) {
    if (_scroll_bar == nullptr) {
        _scroll_bar = &create_image(node(), "scroll_bar", {}, Shape{._radius = Shape::round}).rect();
    }
    _scroll_bar->node().get<Image>()->set_color(color);
    place_scroll_bar();
}

void ScrollView::on_pointer_down_within() {
    _velocity = 0.0F;
}

bool ScrollView::on_begin_drag(const PointerEvent& event) {
    if (max_offset() <= 0.0F) {
        return false;
    }
    // Measures from the press, so the movement made before the drag began counts too. Resetting
    // _last_offset keeps earlier scrolling out of the first measured speed.
    _grab = Grab{local_y(event._press_position), offset()};
    _last_offset = offset();
    return true;
}

void ScrollView::on_drag(const PointerEvent& event) {
    if (!_grab) {
        return;
    }
    const float wanted = _grab->_offset + local_y(event._position) - _grab->_pointer_y;
    const float excess = wanted - clamped(wanted);
    // The stretch starts at half the excess and approaches max_stretch without reaching it:
    // pulling 440 too far shows 440 * 220 / 880 = 110.
    move_to(clamped(wanted) + excess * max_stretch / (std::abs(excess) + 2.0F * max_stretch));
}

void ScrollView::on_end_drag(const PointerEvent& /*event*/) {
    _grab.reset();
}

bool ScrollView::on_wheel(float notches) {
    set_offset(offset() - notches * wheel_step);
    return max_offset() > 0.0F;
}

void ScrollView::on_update() {
    if (_grab) {
        // This also runs while the pointer rests, so the speed fades and a pause before the
        // release leaves little fling.
        _velocity = mix(_velocity, (offset() - _last_offset) / frame_seconds.count(), velocity_smoothing);
        _last_offset = offset();
    } else {
        coast();
    }
    place_scroll_bar();
}

void ScrollView::on_disable() {
    _grab.reset();
    set_offset(offset());
}

void ScrollView::coast() {
    const float moved = offset() + _velocity * frame_seconds.count();
    const float excess = moved - clamped(moved);
    _velocity *= excess == 0.0F ? friction : overshoot_friction;
    if (std::abs(_velocity) < rest_speed) {
        _velocity = 0.0F;
    }
    // Without speed, a stretch of 100 shrinks to 80, then 64. Below rest_distance it snaps to the
    // end.
    move_to(clamped(moved) + (std::abs(excess) < rest_distance ? 0.0F : excess * stretch_decay));
}

void ScrollView::move_to(float offset) {
    _content.set_anchored_position({_content.anchored_position().x, offset});
}

void ScrollView::place_scroll_bar() {
    if (_scroll_bar == nullptr) {
        return;
    }
    const bool is_needed = max_offset() > 0.0F;
    if (_scroll_bar->node().is_active() != is_needed) {
        _scroll_bar->node().set_active(is_needed);
    }
    if (is_needed) {
        const Rect track = Padding::all(bar_margin).shrink(_viewport.rect());
        // Being needed means that the content is taller than the view, so neither divisor is 0. A
        // view of 816 over content of 3200 has a track of 800 and a bar of 204. While the content
        // is stretched, clamp01 holds the bar at its end.
        const float length = std::max(track._size.y * _viewport.size().y / _content.size().y, bar_min_length);
        const float bottom = mix(track.max().y - length, track._min.y, clamp01(offset() / max_offset()));
        _scroll_bar->occupy({{track.max().x - bar_width, bottom}, {bar_width, length}});
    }
}

float ScrollView::clamped(float offset) const {
    return std::clamp(offset, 0.0F, max_offset());
}

float ScrollView::local_y(Vec2 screen_point) const {
    return node().inverse_transform_point({screen_point, 0.0F}).y;
}

} // namespace tw
