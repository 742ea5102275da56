#pragma once

namespace tw {

/// A component that reacts to a finger. It sits on the very node that carries the collider; see TouchController.
class TouchableObject {
public:
    virtual ~TouchableObject() = default;

    virtual void OnTouchDown() = 0;
    /// The touch that began on this object has ended, wherever the finger is by now.
    virtual void OnTouchUp() = 0;
    /// Of the blocking objects under the finger only the nearest is touched; the others always are.
    [[nodiscard]] virtual bool is_blocking_input() const = 0;
};

} // namespace tw
