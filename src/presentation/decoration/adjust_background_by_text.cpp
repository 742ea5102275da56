/*
 * Once enabled, waits for the second end of frame, sizes the plate from the text's bounds, and
 * fades it from _color_start to a dim shade with the text's hue.
 */
#include "presentation/decoration/adjust_background_by_text.h"

#include "core/utilities/tools_colors.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"

namespace tw {
namespace {

constexpr Vec2 size_factor{1.1F, 1.4F};
constexpr float saturation_factor = 0.9F;
constexpr float shade_value = 0.3F;
constexpr float shade_alpha = 0.3F;
constexpr Seconds shading_duration = 1.5s;

} // namespace

void AdjustBackgroundByText::on_enable() {
    start_routine(adjust());
}

Routine AdjustBackgroundByText::adjust() {
    // Whoever enabled it sets the text and its size afterwards.
    co_await end_of_frame();
    co_await end_of_frame();
    // A text of 10 by 2 gets a plate of 11 by 2.8.
    _background.set_size(_text_component.bounds()._size * size_factor);

    const ToolsColors::Hsv text_color = ToolsColors::to_hsv(_text_component.color());
    const Color shade = ToolsColors::from_hsv(text_color._h, text_color._s * saturation_factor, shade_value);
    // A fade left from an earlier enabling would otherwise keep writing over the start colour.
    tween::kill(_background);
    _background.set_color(_color_start);
    tween::color(_background, shade.with_alpha(shade_alpha), shading_duration);
}

} // namespace tw
