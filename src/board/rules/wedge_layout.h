#pragma once

#include "board/model/tile_state_ptr.h"

#include <cstdint>

namespace tw {

class BoardLogicalState;
class Features;
class Random;

/// Turns a solved board into a placing puzzle: some tiles are wedged where they belong, some are moved about the
/// board, and the rest are taken off it and answered as the outside list. Reseeds `random`.
[[nodiscard]] TileStates wedge_board_generate_with_outside_list(BoardLogicalState& board, const Features& features,
                                                                int game_mode, std::int32_t seed,
                                                                float difficulty_normalized, Random& random);

} // namespace tw
