/*
 * Lights, hides and blinks two sprite frames in one of two ways: by writing parameters into a
 * blinking material, or by setting and tweening the sprite's colour. The tween way is in use until
 * init() has run with a material, which gives each frame its own clone. Requests end up in
 * indication_enable or indication_blink, or in the tween branch of indication_blink_multiple, and
 * all of these do nothing while indications are not allowed.
 */
#include "presentation/appearance/indication_frames.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

#include <limits>

namespace tw {
namespace {

constexpr Color color_selection{0.992F, 0.941F, 0.0F, 0.85F};
constexpr float blink_alpha = 0.9F;
constexpr float gap_to_face = 0.01F;
constexpr int multiple_blinks = 3;
constexpr Seconds multiple_blink_duration = 0.8s;
constexpr Seconds slow_blink_duration = 2s;
constexpr Seconds resting_blink_duration = 3s;

} // namespace

// The frames are held by reference and must outlive this component.
IndicationFrames::IndicationFrames(SpriteRenderer& inner_frame, SpriteRenderer& outer_frame,
                                   std::shared_ptr<const Material> material_blinking)
    : _inner_frame(inner_frame), _outer_frame(outer_frame), _material_blinking(std::move(material_blinking)) {}

void IndicationFrames::init() {
    if (!_material_blinking) {
        return;
    }
    for (SpriteRenderer* frame : {&_inner_frame, &_outer_frame}) {
        // Each frame needs its own clone, since start time, count and strength are stored in the
        // material. It must be in place before blinking_material_set, which writes to whatever
        // material the frame has.
        frame->set_material(_material_blinking->clone());
        // The blinking is off by default here, so both frames start out disabled.
        blinking_material_set(*frame, {._seconds = resting_blink_duration});
    }
    _use_blinking_material = true;
}

// The flag holds back later requests only. With a material, init() also turns both frames off;
// without one, a frame that is already lit stays as it is.
void IndicationFrames::init(bool is_allow_indications) {
    _is_allow_indications = is_allow_indications;
    init();
}

void IndicationFrames::position(float face_z) {
    for (SpriteRenderer* frame : {&_inner_frame, &_outer_frame}) {
        Node& frame_node = frame->node();
        // Toward the camera is negative z: a face_z of 0.1 puts the frame at -0.11, with x and y
        // kept. The gap keeps frame and face from sharing a depth.
        frame_node.set_local_position({Vec2{frame_node.local_position()}, -(face_z + gap_to_face)});
    }
}

void IndicationFrames::indication_enable(IndicationType indication_type, bool is_enable, Color color) {
    if (!_is_allow_indications) {
        return;
    }
    SpriteRenderer& frame = get_indication_sprite_renderer(indication_type);
    if (_use_blinking_material) {
        // No blinks are counted, so the end comes at once and _is_lit_afterwards alone says what
        // remains.
        blinking_material_set(frame, {._is_on = is_enable, ._seconds = 1s, ._is_lit_afterwards = is_enable});
    }
    // With the material the renderer itself is switched off, so the colour may keep its alpha;
    // without it, alpha 0 is what hides the frame.
    frame.set_color(is_enable || _use_blinking_material ? color : color.with_alpha(0.0F));
}

void IndicationFrames::indication_blink(IndicationType indication_type, bool is_enable, Color color_to_blink,
                                        int blink_times, Seconds duration, float faintest) {
    if (!_is_allow_indications) {
        return;
    }
    SpriteRenderer& frame = get_indication_sprite_renderer(indication_type);
    if (_use_blinking_material) {
        blinking_material_set(
            frame, {._is_on = is_enable, ._seconds = duration, ._counter = blink_times, ._faintest = faintest});
        frame.set_color(color_to_blink.with_alpha(blink_alpha));
        return;
    }
    // An earlier tween has to finish first, or it would go on writing the colour that is set next.
    tween::complete(frame);
    frame.set_color(color_to_blink.with_alpha(is_enable ? blink_alpha : 0.0F));
    if (is_enable) {
        tween::color(frame, color_to_blink.with_alpha(0.0F), duration).loops(blink_times).ease(Ease::in_expo);
    }
}

void IndicationFrames::indication_blink_multiple(IndicationType indication_type, Color color_to_blink) {
    // This branch leaves the check of _is_allow_indications to indication_blink.
    if (_use_blinking_material) {
        indication_blink(indication_type, true, color_to_blink, multiple_blinks, multiple_blink_duration);
    } else if (_is_allow_indications) {
        SpriteRenderer& frame = get_indication_sprite_renderer(indication_type);
        tween::kill(frame);
        frame.set_color(color_to_blink.with_alpha(blink_alpha));
        tween::fade(frame, 0.0F, multiple_blink_duration).loops(multiple_blinks).ease(Ease::in_out_cubic);
    }
}

void IndicationFrames::selection_enable(bool is_enable) {
    indication_enable(IndicationType::outer, is_enable, color_selection);
}

void IndicationFrames::blink_color(Color color_to_blink) {
    indication_blink(IndicationType::outer, true, color_to_blink, 1, slow_blink_duration);
}

// Stops tweens only; a blink that runs in the material goes on.
void IndicationFrames::tween_kill_any(bool is_complete) {
    tween::kill(_inner_frame, is_complete);
    tween::kill(_outer_frame, is_complete);
}

SpriteRenderer& IndicationFrames::get_indication_sprite_renderer(IndicationType indication_type) const {
    return indication_type == IndicationType::outer ? _outer_frame : _inner_frame;
}

// Restarts the frame's blinking from the current shader time. Every parameter is written on each
// call, so nothing of the blink before carries over. Three blinks of 0.8 s begun at 10 s end at
// 12.4 s plus one frame. A count of -1 would put the end before the start, which is why negative
// counts are animated to infinity.
void IndicationFrames::blinking_material_set(SpriteRenderer& frame, const Blinking& blinking) {
    const float now = shader_time(scene());
    const auto counter = static_cast<float>(blinking._counter);
    Material& material = *frame.material();
    material.set_float("_is_on", blinking._is_on ? 1.0F : 0.0F);
    material.set_float("_blink_seconds", blinking._seconds.count());
    material.set_float("_blink_not_seconds", 0.0F);
    material.set_float("_blink_counter", counter);
    material.set_float("_start_time", now);
    material.set_float("_after_blink", blinking._is_lit_afterwards ? 1.0F : 0.0F);
    // Only an endless blink keeps a floor; a counted one has to be able to fade out fully.
    material.set_float("_blink_floor", blinking._counter < 0 ? blinking._faintest : 0.0F);

    // One frame more than the blinks take, so that the picture which stays shows their end.
    const float end = now + counter * blinking._seconds.count() + frame_seconds.count();
    material.set_animated(PictureChange::foreground,
                          blinking._counter < 0 ? std::numeric_limits<float>::infinity() : end);
    // Each frame has a material, and so a draw call, of its own; most are off most of the time.
    frame.set_enabled(blinking._is_on);
}

} // namespace tw
