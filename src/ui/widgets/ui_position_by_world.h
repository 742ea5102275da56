#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace tw {

class RectTransform;
struct Components;

/// Puts its node's rectangle, a menu, above something in the world, or below it when the top bar is in the way.
class UIPositionByWorld final : public Component {
public:
    explicit UIPositionByWorld(Components& components);

    void update_position(bool is_in_game_window);

    /// World points just above and below the target.
    Vec3 _place_top{0.0F};
    Vec3 _place_bottom{0.0F};

private:
    Components& _components;
    RectTransform& _rect_transform;
};

} // namespace tw
