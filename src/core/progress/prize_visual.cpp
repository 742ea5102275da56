/*
 * Dresses a reusable marker for one prize and uses the active state of its node as the only record
 * of whether it shows. init() may be called again for another prize without hiding first, and
 * hiding keeps the prize data, so threshold() goes on answering with the last prize.
 */
#include "core/progress/prize_visual.h"

#include "engine/render/assets.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace tw {

void PrizeVisual::init(float share, const PrizeInfo& prize_info) {
    // Both anchors are the same point, so the marker does not stretch with the bar: a share of
    // 0.25 puts it a quarter along, at mid-height.
    const Vec2 anchor{share, 0.5F};
    rect_of(node()).set_anchors(anchor, anchor);
    _prize_info = prize_info;

    const PrizeTemplate& prize = *prize_info._prize_template;
    const ColorHSV& factor = _definition._arrow_factor;
    _definition._icon->set_sprite(_assets.sprite(prize._icon));
    _definition._icon->set_color(_definition._icon_default_color);
    _definition._frame->set_color(prize._color);
    _definition._arrow->set_color(
        ToolsColors::multiply_factor(prize._color, factor._h, factor._s, factor._v, factor._a));
    node().set_active(true);
}

void PrizeVisual::hide() {
    node().set_active(false);
}

void PrizeVisual::hide_if_below_score(std::uint32_t score) {
    if (threshold() <= score) {
        hide();
    }
}

bool PrizeVisual::is_showing() const {
    return node().is_active();
}

} // namespace tw
