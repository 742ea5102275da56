#pragma once

#include <functional>

namespace tw {

/// Goes on after a won level: with the same level again, or with the next.
using LevelCompleteCallback = std::function<void(bool is_replay_same_level)>;

} // namespace tw
