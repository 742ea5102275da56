#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/signal.h"

#include <string_view>
#include <vector>

namespace tw {

class TileControl;

enum class MutationEvent {
    init = 0,
    merge_three_auto = 2,
    slide_one = 3,
    swap_two = 4,
    release_after_drag_one = 5,
    spawn_auto = 6,
    push_from_spawn_init = 7,
    push_from_spawn = 8,
    remove_by_drawer = 9,
    manual_slide = 10,
    slide_released_to_same = 11,
    inside_and_outside_swap_single = 12,
};

[[nodiscard]] std::string_view name_of(MutationEvent event);
/// True for the player's moves, false for the board's own rules.
[[nodiscard]] bool is_user_interaction(MutationEvent event);

enum class MutationOccasion {
    /// Waits in the queue of high priority.
    once,
    /// Stands in the list that is passed over after every change.
    after_every_board_change,
};

/// A cell that a mutation concerns, with the tile that stood on it when the reference was made.
struct TileReference {
    Handle<TileControl> _tile_control;
    IVec2 _position_in_board{0};

    /// Follows the tile for as long as there is one.
    [[nodiscard]] IVec2 get_position() const;
    /// The same live tile, or else the same cell.
    [[nodiscard]] bool Equals(const TileReference& other) const;
    [[nodiscard]] bool IsInList(const std::vector<TileReference>& list) const;
};

using ReferencesForMutation = std::vector<TileReference>;

struct MutationRequestData {
    MutationEvent _mutation_event = MutationEvent::init;
    MutationOccasion _mutation_occasion = MutationOccasion::once;
    bool _is_run_until_nothing_changes = false;
    ReferencesForMutation _references_for_mutation;
    Callback _callback_before_mutation_run;
    /// Runs once the action lets others go on, and before the board is verified.
    Callback _callback_after_mutation_run;
};

/// What one run of an action reports.
struct MutationResults {
    /// An action that animates may clear this, and set it when others can go on.
    bool _is_done_blocking_others = true;
    bool _is_anything_changed = false;
    /// Every run costs a frame, but for one that finds out at once that it is not needed.
    bool _is_skipped = false;
};

} // namespace tw
