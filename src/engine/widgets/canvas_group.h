#pragma once

#include "engine/scene/component.h"

namespace tw {

/// Fades or locks everything on and under its node.
class CanvasGroup final : public Component {
public:
    [[nodiscard]] float alpha() const { return _alpha; }
    void set_alpha(float alpha);

    /// When off, the controls under it are disabled.
    bool _is_interactable = true;
    /// When off, the pointer passes through everything under it.
    bool _blocks_raycasts = true;

private:
    float _alpha = 1.0F;
};

/// Cuts everything on and under its node to the node's rectangle, for the eye and for the pointer.
class ClipRect final : public Component {};

} // namespace tw
