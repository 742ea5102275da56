/*
 * Plays a rising text's whole life as one tween sequence, built when the component awakes. The
 * event supplies text, colour and choice of motion, with defaults for a missing duration or font
 * size. Motion and fade overlap, and the end of the sequence destroys the node.
 */
#include "presentation/effects/text_rising_control.h"

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "presentation/effects/vfx_particle_control.h"

namespace tw {
namespace {

constexpr Seconds default_duration = 2.8s;
/// The share of the duration before the fade.
constexpr float delay_fade = 0.2F;
constexpr float rise_value = 1.2F;
constexpr float default_font_size = 50.0F;
constexpr float final_scale = 0.015F;
constexpr Vec3 default_offset{0.0F, 0.0F, -0.5F};
constexpr Shake default_shake{._strength = Vec3{12.0F}, ._vibrato = 12, ._randomness = 60.0F, ._is_fading_out = false};

} // namespace

void TextRisingControl::on_awake() {
    // The event has to be stored in the control before this node awakes, and any other kind of
    // event makes std::get throw.
    const auto& event = std::get<EventRisingText>(_vfx_particle_control.event());
    const Seconds duration = event._duration > 0s ? event._duration : default_duration;
    const Color color = event._color.front();
    node().set_position(node().position() + default_offset);
    _text_component.set_text(event._text);
    _text_component.set_font_size(event._font_size > 0.0F ? event._font_size : default_font_size);
    _text_component.set_color(color);

    Node& text = _text_component.node();
    const Sequence sequence = tween::sequence(*this);
    if (event._is_rise) {
        sequence.append(tween::move(text, {0.0F, rise_value, 0.0F}, duration).relative().ease(Ease::out_cubic));
    }
    if (event._is_shake) {
        sequence.insert(0s, tween::shake_rotation(text, default_shake, duration).ease(Ease::out_cubic));
    }
    // With the default 2.8 seconds, the fade starts at 0.56 and lasts 2.24, so it ends together
    // with the motion.
    const Seconds fade_start = duration * delay_fade;
    const Seconds fade = duration - fade_start;
    // Inserting at a fixed time, where append() would wait for the rise to finish, lets the fade
    // run during it. It also gives the sequence its full length when the text neither rises nor
    // shakes.
    sequence.insert(fade_start, tween::color(_text_component, color.with_alpha(0.0F), fade));
    sequence.insert(fade_start, tween::scale(text, Vec3{final_scale}, fade).ease(Ease::out_cubic));
    sequence.on_complete([this] { node().destroy(); });
}

} // namespace tw
