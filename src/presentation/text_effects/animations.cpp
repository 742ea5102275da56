/*
 * Supplies the concrete motions: jumps, turns and shakes, each in a modest form and a stronger one
 * for the win text. `prepare_before` calls `choose_timing` and then `draw_parameters`, which fill
 * the fields that `motion` later reads for each character. The modest forms keep the caller's
 * timing, while the win forms ignore it and draw their own.
 */
#include "presentation/text_effects/animations.h"

namespace tw {
namespace {

constexpr float full_turn = 360.0F;
constexpr int axis_count = 3;

Seconds win_duration(Random& random) {
    return Seconds{random.range(0.6F, 1.6F)};
}

Seconds win_delay(Random& random) {
    return Seconds{random.range(0.01F, 0.05F)};
}

/// Mostly the characters move as one.
Seconds occasional_win_delay(Random& random) {
    constexpr float stagger_probability = 0.3F;
    // About three times in ten the characters are staggered; otherwise a zero delay starts them
    // together.
    return random.value() < stagger_probability ? win_delay(random) : 0s;
}

} // namespace

Tween AnimationJump::motion(std::size_t character_index) const {
    const Jump jump{._to = _target_local_position, ._height = _jump_power, ._count = _jumps_amount};
    // Only the jumps use the drawn ease; turns and shakes leave it aside.
    return _char_tweener->jump(character_index, jump, _duration).ease(_jump_ease);
}

void AnimationJumpLittle::draw_parameters(Random& random) {
    _jump_power = random.range(0.3F, 0.7F);
}

void AnimationJumpWave::draw_parameters(Random& random) {
    _jump_power = random.range(0.2F, 0.8F);
}

AnimationData::Timing AnimationJumpWin::choose_timing(Random& random, Timing /*given*/) const {
    constexpr float stagger_probability = 0.7F;
    // Staggered about seven times in ten, with the longer win durations. The other case is
    // shorter, 0.2 to 0.6 s, and has no delay.
    if (random.value() < stagger_probability) {
        const Seconds delay = win_delay(random);
        return {win_duration(random), delay};
    }
    return {Seconds{random.range(0.2F, 0.6F)}, 0s};
}

void AnimationJumpWin::draw_parameters(Random& random) {
    _jump_power = random.range(0.5F, 1.8F);
}

Tween AnimationRotate::motion(std::size_t character_index) const {
    return _char_tweener->rotate(character_index, _rotation, _duration);
}

void AnimationRotateLittle::draw_parameters(Random& random) {
    // The same object may be prepared again. Without clearing, a turn about one axis would stay
    // when the next draw picks another.
    _rotation = Vec3{0.0F};
    _rotation[random.range(0, axis_count)] = full_turn;
}

AnimationData::Timing AnimationRotateWin::choose_timing(Random& random, Timing /*given*/) const {
    const Seconds duration = win_duration(random);
    return {duration, occasional_win_delay(random)};
}

void AnimationRotateWin::draw_parameters(Random& random) {
    for (int axis = 0; axis < axis_count; ++axis) {
        // The upper bound is left out, so an axis gets 0, 360, 720 or 1080 degrees. All three may
        // draw zero, and the text then does not turn.
        _rotation[axis] = full_turn * static_cast<float>(random.range(0, 4));
    }
}

// Shared by both shakes, which therefore differ only in their timing.
void AnimationShake::draw_parameters(Random& random) {
    _shake._vibrato = random.range(10, 40);
    _shake._strength = Vec3{random.range(30.0F, 90.0F)};
    _shake._randomness = random.range(30.0F, 90.0F);
}

Tween AnimationShake::motion(std::size_t character_index) const {
    return _char_tweener->shake_rotation(character_index, _shake, _duration);
}

AnimationData::Timing AnimationShakeWin::choose_timing(Random& random, Timing /*given*/) const {
    const Seconds duration = win_duration(random);
    return {duration, occasional_win_delay(random)};
}

} // namespace tw
