#pragma once

#include "engine/color.h"

namespace tw {

/// The interface's colours, all derived from the game's accent. Ink, muted and accent can be read on paper, on tint
/// and on the pale scenery, and white can be read on each of them.
struct Palette {
    explicit Palette(Color accent);

    Color _accent;
    /// For text.
    Color _ink;
    /// For text of lesser weight.
    Color _muted;
    /// For cards and plain buttons.
    Color _paper;
    /// For wells and dividers on paper.
    Color _tint;
    /// Dims what lies behind a pop-up.
    Color _scrim;
    /// For rewards and highlights; never for text.
    Color _gold;
};

/// The colour, darkened as far as it takes to carry white text.
[[nodiscard]] Color deep_enough_for_white(Color color);

} // namespace tw
