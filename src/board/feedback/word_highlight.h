#pragma once

#include "engine/clock.h"

#include <string_view>

namespace tw {

class BoardObjectsControl;
class TileControl;

// While a crossword's letter is on its way, the cells of its words blink. Other games show nothing.

/// Blinks twice when `is_auto_stop`, else until the end below.
void highlight_word_background_from_tile_start(const BoardObjectsControl& board, const TileControl& tile_control,
                                               bool is_auto_stop, Seconds duration);
void highlight_word_background_from_tile_end(const BoardObjectsControl& board, const TileControl& tile_control);
/// Blinks the cells and the letters of the word that a link of the story names.
void highlight_word_by_link(const BoardObjectsControl& board, std::string_view word_link);

} // namespace tw
