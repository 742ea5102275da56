#pragma once

#include "core/features/game_mode.h"
#include "core/save/format/save_records.h"

#include <functional>

namespace tw {

/// What a game adds to a blank state, and what a read state is fitted to.
struct SaveDefaults {
    float _default_difficulty = 0.5F;
    ThemeData _default_theme;
    /// How many levels the game has in a mode. Asked only when a state is loaded.
    std::function<std::uint32_t(GameMode)> _level_get_amount;
};

} // namespace tw
