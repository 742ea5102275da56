/*
 * Picks the shared metrics colour if the flag is set, else the mode's button colour, throwing for
 * an unknown mode.
 */
#include "core/catalogue/game_modes_description.h"

namespace tw {

Color GameModesDescriptionHolder::metrics_color(int game_mode) const {
    return color_metrics_is_use_different_from_game_modes ? color_metrics_use_different_from_game_modes_color
                                                          : _game_mode_description_list.at(game_mode)._button_color;
}

} // namespace tw
