#pragma once

#include "engine/widgets/rect_transform.h"

namespace tw {

/// Makes its node's rectangle take pointer hits, and so hide what lies behind it. Nothing else does: images and
/// texts are decoration. Controls add their own; panels and a pop-up's blocker need one added.
class HitArea final : public Component {
public:
    explicit HitArea(Padding padding = {});

    [[nodiscard]] bool contains(Vec2 screen_point) const;

    /// Negative distances make the area larger than the rectangle.
    Padding _padding;

private:
    RectTransform& _rect;
};

} // namespace tw
