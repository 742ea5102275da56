/*
 * Keeps a control's look in step with its state. Pointer handlers record whether it is hovered and
 * held, the EventSystem knows the focus, and state() combines these with the locks. When the
 * result differs from _shown_state, refresh_state() stores it and calls on_state_changed(), which
 * starts a fade or sets the tint at once. on_update() then advances the fade and the press spring,
 * both of which follow _shown_state.
 */
#include "engine/widgets/selectable.h"

#include "engine/text/text.h"
#include "engine/utf8.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw {
namespace {

// The spring of the press feedback: a little underdamped, so that a released control overshoots once.
constexpr float spring_stiffness = 900.0F;
constexpr float spring_damping = 26.0F;
constexpr float spring_rest_distance = 0.001F;
constexpr float spring_rest_speed = 0.02F;

HitArea& hit_area_of(Node& node) {
    auto* area = node.get<HitArea>();
    return area != nullptr ? *area : node.add<HitArea>();
}

/// Icons are characters of the private use area.
bool is_words(const Text& text) {
    // One character outside that area is enough. Empty text has none, so caption() passes over it.
    const std::u32string characters = utf8::decode(text.plain_text());
    return std::ranges::any_of(characters,
                               [](char32_t character) { return character < U'\uE000' || character > U'\uF8FF'; });
}

} // namespace

Selectable::Selectable() : _rect(rect_of(node())), _hit_area(hit_area_of(node())), _target(node().get<Image>()) {}

std::string Selectable::caption() const {
    for (const Text* text : node().get_all_in_children<Text>()) {
        if (text->is_active_and_enabled() && is_words(*text)) {
            return text->plain_text();
        }
    }
    return {};
}

void Selectable::set_interactable(bool is_interactable) {
    _is_interactable = is_interactable;
    if (!is_interactable && is_selected()) {
        scene().system<EventSystem>().set_selected(nullptr);
    }
    refresh_state();
}

bool Selectable::is_usable() const {
    return is_active_and_enabled() && !is_locked();
}

// The walk begins at the control's own node, so a group there counts too. A disabled group locks
// nothing.
bool Selectable::is_locked() const {
    for (const Node* ancestor = &node(); ancestor != nullptr; ancestor = ancestor->parent()) {
        const auto* group = ancestor->get<CanvasGroup>();
        if (group != nullptr && group->is_enabled() && !group->_is_interactable) {
            return true;
        }
    }
    return !_is_interactable;
}

SelectionState Selectable::state() const {
    if (is_locked()) {
        return SelectionState::disabled;
    }
    // The order of these checks is the priority. A held control looks pressed only under the
    // pointer, so sliding off ends that look and sliding back restores it.
    if (_is_held && _is_hovered) {
        return SelectionState::pressed;
    }
    if (is_selected()) {
        return SelectionState::selected;
    }
    return _is_hovered ? SelectionState::highlighted : SelectionState::normal;
}

void Selectable::select() {
    scene().system<EventSystem>().set_selected(this);
}

bool Selectable::is_selected() const {
    return scene().system<EventSystem>().selected() == this;
}

void Selectable::set_colors(const ColorBlock& colors) {
    _colors = colors;
    show_state_at_once();
}

void Selectable::set_normal_color(Color color) {
    _colors._normal = color;
    show_state_at_once();
}

Image* Selectable::target() const {
    return _target.get();
}

void Selectable::set_target(Image* image) {
    if (_target) {
        // Otherwise the old image would keep the tint of the last state.
        _target->set_tint(colors::white);
    }
    _target = image;
    show_state_at_once();
}

void Selectable::on_pointer_enter(const PointerEvent& /*event*/) {
    _is_hovered = true;
    refresh_state();
}

void Selectable::on_pointer_exit(const PointerEvent& /*event*/) {
    _is_hovered = false;
    refresh_state();
}

void Selectable::on_pointer_down(const PointerEvent& /*event*/) {
    _is_held = true;
    // state() needs both flags for a press, so this one does not depend on an enter event having
    // come first.
    _is_hovered = true;
    refresh_state();
}

void Selectable::on_pointer_up(const PointerEvent& /*event*/) {
    _is_held = false;
    refresh_state();
}

void Selectable::on_focus_changed(bool /*has_focus*/) {
    refresh_state();
}

bool Selectable::keeps_focus_for(const Node& pressed) const {
    return pressed.is_within(node());
}

void Selectable::on_enable() {
    refresh_state();
    // The refresh may have begun a fade from an outdated tint; this ends it, so the control
    // appears in its present colour.
    show_state_at_once();
}

void Selectable::on_update() {
    // Checked each frame, because a canvas group above can change the state without calling this
    // control.
    refresh_state();
    fade_tint();
    spring_scale();
}

void Selectable::on_disable() {
    _is_hovered = false;
    _is_held = false;
    _feedback_scale = 1.0F;
    _scale_velocity = 0.0F;
    if (is_selected()) {
        scene().system<EventSystem>().set_selected(nullptr);
    }
    refresh_state();
}

void Selectable::refresh_state() {
    const SelectionState present = state();
    // The new state must be stored before the call, as state_tint() reads _shown_state.
    if (std::exchange(_shown_state, present) != present) {
        on_state_changed(present);
    }
}

void Selectable::on_state_changed(SelectionState /*state*/) {
    if (_target && is_active_and_enabled() && _colors._fade_duration > 0s) {
        // Starting from the current tint lets a change in mid-fade go on without a jump. The
        // duration check above also keeps fade_tint() from dividing by 0.
        _fade_from = _target->tint();
        _fade_progress = 0.0F;
    } else {
        show_state_at_once();
    }
}

void Selectable::show_state_at_once() {
    _fade_progress = 1.0F;
    if (_target) {
        _target->set_tint(state_tint());
    }
}

void Selectable::fade_tint() {
    if (_fade_progress >= 1.0F || !_target) {
        return;
    }
    _fade_progress += frame_seconds / _colors._fade_duration;
    _target->set_tint(_fade_progress >= 1.0F ? state_tint() : mix(_fade_from, state_tint(), _fade_progress));
}

void Selectable::spring_scale() {
    const float goal = _shown_state == SelectionState::pressed ? _pressed_scale : 1.0F;
    if (_feedback_scale == goal && _scale_velocity == 0.0F) {
        return;
    }
    const float step = frame_seconds.count();
    // The position below uses the speed just updated. At scale 1 with a goal of 0.9, the pull is
    // -0.1 * 900 = -90.
    _scale_velocity += ((goal - _feedback_scale) * spring_stiffness - _scale_velocity * spring_damping) * step;
    _feedback_scale += _scale_velocity * step;
    // Both must be small: the scale can cross the goal at speed, or stand still for a moment at
    // the far point of a swing.
    if (std::abs(goal - _feedback_scale) < spring_rest_distance && std::abs(_scale_velocity) < spring_rest_speed) {
        _feedback_scale = goal;
        _scale_velocity = 0.0F;
    }
    node().mark_changed();
}

Color Selectable::state_tint() const {
    // The order must match SelectionState, whose value is the index.
    const std::array tints{_colors._normal, _colors._highlighted, _colors._pressed, _colors._selected,
                           _colors._disabled};
    return tints.at(static_cast<std::size_t>(_shown_state)) * _colors._color_multiplier;
}

} // namespace tw
