/*
 * Picks tween curves for tiles, either from two fixed lists or from the whole Ease enum, using the
 * caller's random source. EasesInOrder steps through the enum with a counter of its own instead.
 * Both ways through the whole enum cast a number to Ease, so they rely on its values running from
 * 1 to ease_count.
 */
#include "board/tiles/tile_eases.h"

#include "engine/log.h"
#include "engine/random.h"

#include <array>

namespace tw {

namespace {

using enum Ease;

constexpr std::array rotation_eases{out_back,  out_bounce, out_circ,  out_cubic, out_elastic, out_expo,
                                    out_flash, out_quad,   out_quart, out_quint, out_sine};

constexpr std::array move_eases{linear,       in_sine,    out_sine,  in_out_sine,  in_quad,   out_quad,
                                in_out_quad,  in_cubic,   out_cubic, in_out_cubic, in_quart,  out_quart,
                                in_out_quart, in_quint,   out_quint, in_out_quint, in_expo,   out_expo,
                                in_out_expo,  in_circ,    out_circ,  in_out_circ,  in_back,   out_back,
                                in_out_back,  out_bounce, flash,     in_flash,     out_flash, in_out_flash};

template <std::size_t size>
Ease draw(const std::array<Ease, size>& eases, Random& random) {
    // The upper bound has to be exclusive: 11 eases give the indexes 0 to 10.
    return eases[random.range(0, static_cast<int>(size))];
}

} // namespace

Ease rotation_random_ease(Random& random) {
    return draw(rotation_eases, random);
}

Ease move_random_ease(Random& random) {
    return draw(move_eases, random);
}

Ease get_ease_any(Random& random) {
    return static_cast<Ease>(random.range(1, ease_count + 1));
}

Ease EasesInOrder::get_ease_by_order() {
    // Taking the remainder before adding 1 keeps the result within 1 to ease_count: 0 gives 1, and
    // ease_count wraps to 1.
    _ease_by_order_counter = _ease_by_order_counter % ease_count + 1;
    log::info("Ease: {}", _ease_by_order_counter);
    return static_cast<Ease>(_ease_by_order_counter);
}

} // namespace tw
