#pragma once

#include "core/features/game_mode.h"

#include <cstdint>

namespace tw {

/// A snapshot of the running level. After a level's deletion it shows the id -1 with that level's last measures.
struct CurrentLevelData {
    GameMode _game_mode = GameMode::GAME_MODE_DEFAULT;
    int _level_id = -1;
    std::uint32_t _play_time_in_milliseconds = 0;
    std::uint32_t _touches_amount = 0;
    /// Always 0.
    std::uint32_t _hints_used = 0;
    int _points = 0;
    int _result = 0;
};

} // namespace tw
