#pragma once

#include "engine/input/input.h"

namespace tw {

/// The pointer as the interface sees it, in screen pixels from the bottom left.
struct PointerEvent {
    Vec2 _position{0.0F};
    /// Where the present or the last press began.
    Vec2 _press_position{0.0F};
    bool _is_down = false;
};

/// Implemented by components that take the interface's pointer events. An event goes to the handlers of the node
/// that was hit or, when that has none, of its nearest ancestor that has some.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void on_pointer_enter(const PointerEvent& /*event*/) {}
    virtual void on_pointer_exit(const PointerEvent& /*event*/) {}
    virtual void on_pointer_down(const PointerEvent& /*event*/) {}
    /// For every press on or below the node, whoever handles it.
    virtual void on_pointer_down_within() {}
    /// Ends every press, also one that a scroll view has taken over.
    virtual void on_pointer_up(const PointerEvent& /*event*/) {}
    /// After an up on the node where the press began.
    virtual void on_pointer_click(const PointerEvent& /*event*/) {}

    /// Asked once a press has moved some way, from the pressed node upwards, until a handler takes the drag.
    [[nodiscard]] virtual bool on_begin_drag(const PointerEvent& /*event*/) { return false; }
    virtual void on_drag(const PointerEvent& /*event*/) {}
    virtual void on_end_drag(const PointerEvent& /*event*/) {}
    /// Asked from the node under the pointer upwards, until a handler answers true.
    [[nodiscard]] virtual bool on_wheel(float /*notches*/) { return false; }
};

} // namespace tw
