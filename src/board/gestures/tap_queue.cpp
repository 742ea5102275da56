/*
 * Holds taps back while a move runs, and hands them on one at a time, oldest first.
 */
#include "board/gestures/tap_queue.h"

namespace tw {

bool TapQueue::reserve_if_blocked(IVec2 position) {
    if (_is_moving_blocked && position != _currently_moving) {
        _reserved_moves.push_back(position);
    }
    return _is_moving_blocked;
}

void TapQueue::block(std::optional<IVec2> currently_moving) {
    _is_moving_blocked = true;
    _currently_moving = currently_moving;
}

void TapQueue::replay_next() {
    if (!_reserved_moves.empty()) {
        const IVec2 position = _reserved_moves.front();
        // Removed before the replay, since the replayed tap may itself block the queue and start a
        // move.
        _reserved_moves.pop_front();
        _replay(position);
    }
}

void TapQueue::clear() {
    _reserved_moves.clear();
    unblock();
}

} // namespace tw
