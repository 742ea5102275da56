#pragma once

#include "engine/math.h"

#include <deque>
#include <functional>
#include <optional>

namespace tw {

/// Lets one tap move run at a time. The taps that come meanwhile wait here, and each move that ends replays one.
class TapQueue {
public:
    explicit TapQueue(std::function<void(IVec2)> replay) : _replay(std::move(replay)) {}

    /// True while a move runs. The tap is then kept, unless it is a second one on the cell that the move began on.
    bool reserve_if_blocked(IVec2 position);
    void block(std::optional<IVec2> currently_moving = {});
    void unblock() { _is_moving_blocked = false; }
    void replay_next();
    void clear();

private:
    std::function<void(IVec2)> _replay;
    bool _is_moving_blocked = false;
    std::optional<IVec2> _currently_moving;
    std::deque<IVec2> _reserved_moves;
};

} // namespace tw
