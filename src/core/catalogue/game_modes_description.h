#pragma once

#include "engine/color.h"

#include <string>
#include <vector>

namespace tw {

struct GameModeDescription {
    std::string _button_title;
    Color _button_color;
};

/// The name and colour of each game mode, at its index.
struct GameModesDescriptionHolder {
    /// The colour of the level number, touches, time and points during a level of this mode.
    [[nodiscard]] Color metrics_color(int game_mode) const;

    std::vector<GameModeDescription> _game_mode_description_list;
    bool color_metrics_is_use_different_from_game_modes = false;
    Color color_metrics_use_different_from_game_modes_color;
};

} // namespace tw
