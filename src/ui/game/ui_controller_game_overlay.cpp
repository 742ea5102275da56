/*
 * Drives the title overlay through its node's active state: show stores the text and reactivates
 * the node, on_enable starts the animations, and on_disable stops them and unlocks the back
 * button. Three sequences share the same text and images, so the timings must keep them from
 * fading one target at once. Both the timed ending and a skip finish by deactivating the node, so
 * cleanup has a single path.
 */
#include "ui/game/ui_controller_game_overlay.h"

#include "core/utilities/tools_colors.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace tw {

namespace {

constexpr Ease fade_ease = Ease::in_cubic;
constexpr Seconds text_start_fade_duration = 0.7s;
// This must outlast the background's appearance, which takes 1 s of delay plus 2 s of fading,
// because the hiding sequence later fades the same images. The title then dims until 6.3 s, the
// background is gone at 7.3 s, and the rest at 8.3 s.
constexpr Seconds wait_before_fade = 4.3s;
constexpr Seconds fade_duration = 2s;
constexpr float fade_end = 0.5F;
constexpr float background_alpha = 0.85F;
constexpr Seconds background_delay_at_first = 1s;
constexpr Seconds background_start_fade_duration = 2s;
constexpr float background_start_fade_value = 0.7F;
constexpr Seconds background_end_fade_duration = 1s;
constexpr Seconds skip_fade_duration = 0.5s;
constexpr Seconds background_effect_rotation_duration = 20s;
constexpr float background_effect_alpha = 0.5F;
constexpr float background_effect_start_fade_value = 0.35F;

template <class Graphic>
Tween fade(Graphic* graphic, float alpha, Seconds duration) {
    return tween::fade(*graphic, alpha, duration).ease(fade_ease);
}

} // namespace

void UIControllerGameOverlay::show(std::string text) {
    // The text has to be stored before the node is activated, since on_enable reads it.
    _text = std::move(text);
    // A title that is still playing starts over with the new text.
    node().set_active(false);
    node().set_active(true);
}

void UIControllerGameOverlay::skip() {
    // Only the first call acts; further calls would restart the fade. The flag is cleared in
    // on_disable, ready for the next title.
    if (std::exchange(_is_skipping, true)) {
        return;
    }
    // The running sequences write the same alphas and would compete with the quick fade, which
    // takes 0.5 s for the text and another 0.5 s for both images.
    kill_sequences();
    _sequence_hide = tween::sequence(*this)
                         .append(fade(_text_component, 0.0F, skip_fade_duration))
                         .append(fade(_background_image, 0.0F, skip_fade_duration))
                         .join(fade(_background_effect_image, 0.0F, skip_fade_duration));
    _sequence_hide.on_complete([this] { hide_when_done(); });
}

void UIControllerGameOverlay::hide_when_done() {
    node().set_active(false);
}

void UIControllerGameOverlay::on_enable() {
    lock_back_button(true);
    // The appearance comes first because it picks the title's random colour, from which
    // play_effect derives the colour of the rotating image.
    play_appearance();
    play_effect();
    schedule_hide();
}

void UIControllerGameOverlay::on_disable() {
    kill_sequences();
    // The rotation loops forever and belongs to none of the sequences, so it has to be stopped
    // separately.
    tween::kill(_background_effect_image->node());
    _is_skipping = false;
    lock_back_button(false);
}

void UIControllerGameOverlay::lock_back_button(bool is_lock) const {
    if (_game_back_button != nullptr) {
        _game_back_button->set_interactable(!is_lock);
    }
}

void UIControllerGameOverlay::play_appearance() {
    _text_component->set_text(_text);
    _text_component->set_color(ToolsColors::generate(random(), 0.0F, 1.0F, 0.4F, 0.7F, 0.85F, 1.0F).with_alpha(0.0F));
    _background_image->set_color(_background_image->color().with_alpha(background_alpha));

    _sequence_appearance_background =
        tween::sequence(*this)
            .append_interval(background_delay_at_first)
            .append(fade(_background_image, background_start_fade_value, background_start_fade_duration))
            .join(fade(_background_effect_image, background_effect_start_fade_value, background_start_fade_duration));
    _sequence_appearance_text = tween::sequence(*this).append(fade(_text_component, 1.0F, text_start_fade_duration));
}

void UIControllerGameOverlay::play_effect() {
    const Color richer = ToolsColors::multiply_factor(_text_component->color(), 1.0F, 1.1F, 1.0F);
    const Color dark = ToolsColors::set_v(richer, random().range(0.25F, 0.35F));
    _background_effect_image->set_color(dark.with_alpha(background_effect_alpha));

    Node& effect = _background_effect_image->node();
    effect.set_local_euler(Vec3{0.0F});
    // A full circle ends in the orientation it began with, so the turn mode must keep all 360
    // degrees instead of taking the shortest way.
    tween::rotate_local(effect, {0.0F, 0.0F, 360.0F}, background_effect_rotation_duration, Turn::beyond_360)
        .ease(Ease::out_sine)
        .loops(forever);
}

void UIControllerGameOverlay::schedule_hide() {
    _sequence_hide = tween::sequence(*this)
                         .append_interval(wait_before_fade)
                         .append(fade(_text_component, fade_end, fade_duration).ease(Ease::in_quart))
                         .append(fade(_background_image, 0.0F, background_end_fade_duration))
                         .append(fade(_background_effect_image, 0.0F, background_end_fade_duration))
                         .join(fade(_text_component, 0.0F, background_end_fade_duration));
    _sequence_hide.on_complete([this] { hide_when_done(); });
}

void UIControllerGameOverlay::kill_sequences() const {
    _sequence_appearance_text.kill();
    _sequence_appearance_background.kill();
    _sequence_hide.kill();
}

} // namespace tw
