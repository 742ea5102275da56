#pragma once

#include "engine/widgets/pointer_handler.h"

namespace tw {

/// Reports a press on its node at once, and also a finger that slides onto it. The node needs a control or a HitArea.
class ButtonEvents final : public Component, public PointerHandler {
public:
    void on_pointer_down(const PointerEvent& event) override;
    void on_pointer_enter(const PointerEvent& event) override;

    Signal<> _action_touch_down;
};

} // namespace tw
