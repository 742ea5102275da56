/*
 * Keeps the top bar in view for a while, slides it away, and puts a button in its place that
 * brings it back. Enabling the component starts the cycle: the bar stands at its large position, a
 * delayed slide hides it, and the end of that slide shows the open button. Pressing that button
 * reverses the slide and schedules the next hiding. The running tweens are the only record of the
 * phase, so each new phase kills them first.
 */
#include "ui/widgets/buttons_bar_top_slide_control.h"

#include "core/components.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "presentation/sound/audio_effects.h"

namespace tw {
namespace {

constexpr Seconds open_button_fade_duration{0.6F};

} // namespace

ButtonsBarTopSlideControl::ButtonsBarTopSlideControl(Components& components, ButtonsBarTopSlideDefinition definition)
    : _components(components), _definition(std::move(definition)) {}

void ButtonsBarTopSlideControl::from_little_to_large() {
    if (_components._audio_effects != nullptr) {
        _components._audio_effects->play_ui_click();
    }
    // The click is heard even with auto-hide off, but the parts below may then be null.
    if (!_definition._is_auto_hide) {
        return;
    }
    kill_tweens();
    show_as_large();
    slide_to(_definition._position_large, _definition._little_to_large_duration)
        .ease(_definition._ease_show)
        .on_complete([this] { schedule_from_large_to_little(); });
}

// Two targets are killed because the slides belong to this component while the fade of the open
// button belongs to its image.
void ButtonsBarTopSlideControl::kill_tweens() const {
    if (_definition._is_auto_hide) {
        tween::kill(*this);
        tween::kill(*_definition._button_open_full_image);
    }
}

void ButtonsBarTopSlideControl::on_enable() {
    if (_definition._is_auto_hide) {
        // Jumps without a slide, since disabling may have stopped the bar anywhere on its way.
        _definition._rect_transform->set_anchored_position(_definition._position_large);
        show_as_large();
        schedule_from_large_to_little();
    }
}

void ButtonsBarTopSlideControl::on_disable() {
    kill_tweens();
}

void ButtonsBarTopSlideControl::schedule_from_large_to_little() {
    if (!_definition._is_auto_hide) {
        return;
    }
    kill_tweens();
    // The bar is covered as soon as it starts to leave, but the open button comes only once it has
    // arrived.
    slide_to(_definition._position_little, _definition._large_to_little_duration)
        .ease(_definition._ease_hide)
        .delay(_definition._show_before_minimization_seconds)
        .on_start([this] { set_covered(true); })
        .on_complete([this] { show_as_little(); });
}

void ButtonsBarTopSlideControl::show_as_large() const {
    _definition._image_transition_below->set_enabled(true);
    _definition._button_open_full->set_active(false);
    set_covered(false);
}

void ButtonsBarTopSlideControl::show_as_little() const {
    _definition._image_transition_below->set_enabled(false);
    _definition._button_open_full->set_active(true);
    Image& image = *_definition._button_open_full_image;
    image.set_color(image.color().with_alpha(0.0F));
    tween::fade(image, 1.0F, open_button_fade_duration).ease(Ease::out_cubic);
}

void ButtonsBarTopSlideControl::set_covered(bool is_covered) const {
    _definition._buttons_blocker->set_active(is_covered);
    for (Node* object : _definition._hide_when_maximized_list) {
        object->set_active(is_covered);
    }
}

// Binds the tween to this component, which is how `kill_tweens` finds it. Callers add their own
// ease, delay and callbacks.
Tween ButtonsBarTopSlideControl::slide_to(Vec2 position, Seconds duration) const {
    // The anchored position, so that the bar still arrives when the window is resized on its way.
    RectTransform* bar = _definition._rect_transform;
    const auto get = [bar] { return bar->anchored_position(); };
    const auto set = [bar](Vec2 value) { bar->set_anchored_position(value); };
    return tween::value<Vec2>(*this, {get, set}, position, duration);
}

} // namespace tw
