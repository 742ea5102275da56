#pragma once

#include "engine/math.h"

#include <deque>

namespace tw {

/// The last few places of a finger, from which its speed is judged.
class TouchesToForce {
public:
    /// Once a frame.
    void touch(Vec3 position);
    /// The mean step of a frame; nothing until there are two places.
    [[nodiscard]] Vec3 calculate_average_velocity_from_position() const;
    /// A frame's step for a tile that follows the finger. It aims `lead` frames ahead, which makes up for its lag.
    [[nodiscard]] Vec3 follow(Vec3 tile_position, Vec3 finger_position, float lead) const;

private:
    std::deque<Vec3> _touches_queue;
};

} // namespace tw
