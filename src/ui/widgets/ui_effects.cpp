/*
 * Shakes things for effect: a button's rotation on each click, and a window's position on request.
 * Both finish the node's running tweens before starting.
 */
#include "ui/widgets/ui_effects.h"

#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"

namespace tw {
namespace {

constexpr Seconds click_shake_duration{1.5F};
constexpr Shake click_shake{._strength = Vec3{20.0F}, ._vibrato = 20};

} // namespace

UIEffectOnClick::UIEffectOnClick(Button& button) {
    button._on_click.connect(*this, [&button] {
        // A quick second click would otherwise take a half-turned button as its resting rotation
        // and leave it crooked.
        tween::complete(button.node());
        tween::shake_rotation(button.node(), click_shake, click_shake_duration);
    });
}

void UIEffects::window_shake(Node& node, Seconds duration, float strength, int vibrato, float randomness,
                             bool snapping) {
    tween::complete(node);
    const Shake shake{
        ._strength = Vec3{strength}, ._vibrato = vibrato, ._randomness = randomness, ._is_snapping = snapping};
    tween::shake_position(node, shake, duration);
}

} // namespace tw
