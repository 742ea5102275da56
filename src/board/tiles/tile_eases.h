#pragma once

#include "engine/tween/ease.h"

namespace tw {

class Random;

// No two moves of a tile should look quite alike, so their curves are drawn.

/// One that slows down toward its end.
[[nodiscard]] Ease rotation_random_ease(Random& random);
/// Any that does not fling a tile far off its way.
[[nodiscard]] Ease move_random_ease(Random& random);
[[nodiscard]] Ease get_ease_any(Random& random);

/// Hands out every curve in turn and logs its number, for trying them out on a move.
class EasesInOrder {
public:
    Ease get_ease_by_order();

private:
    int _ease_by_order_counter = 0;
};

} // namespace tw
