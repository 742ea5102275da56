#pragma once

#include <cstdint>

namespace tw {

/// The moves and mutations in whose name a cell can be locked.
enum class LocksOwners : std::int32_t {
    invalid = -1,
    mutation_merge_two,
    mutation_merge_two_auto,
    mutation_merge_three_auto,
    mutation_merge_three_auto_physical,
    mutation_spawn_auto,
    mutation_push_from_spawn,
    mutation_push_from_spawn_physical,
    mutation_slide_one,
    mutation_feeder_auto,
    mutation_release_after_drag_one,
    mutation_remove_by_drawer,
    mutation_manual_slide,
    mutation_swap_two,
    mutation_slide_released_to_same,
    mutation_inside_and_outside_swap_single,
    user_multi_slide,
    user_slide,
    user_from_outside_release_inside,
    user_merge_split,
    user_single_touch_assisted,
};

} // namespace tw
