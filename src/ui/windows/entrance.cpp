/*
 * Plays a short fade and growth each time the node is enabled.
 */
#include "ui/windows/entrance.h"

#include "engine/tween/tweens.h"
#include "engine/widgets/canvas_group.h"

namespace tw {

namespace {

constexpr Seconds duration = 0.22s;
/// Never quite invisible, so that no frame shows an empty screen.
constexpr float start_alpha = 0.3F;

} // namespace

Entrance::Entrance(float start_scale) : _group(node().add<CanvasGroup>()), _start_scale(start_scale) {}

void Entrance::on_enable() {
    const auto show = [this](float progress) {
        _group.set_alpha(mix(start_alpha, 1.0F, eased(Ease::out_quad, progress)));
        node().set_local_scale(Vec3{mix(_start_scale, 1.0F, eased(Ease::out_back, progress))});
    };
    // Applies the starting look at once, without waiting for the tween's first step.
    show(0.0F);
    // Linear, because `show` already eases alpha and scale, each with its own curve.
    tween::progress(*this, duration, show).ease(Ease::linear);
}

void Entrance::on_disable() {
    // Jumps to the end, so the node isn't left half faded or scaled.
    tween::complete(*this);
}

} // namespace tw
