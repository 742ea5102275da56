/*
 * Answers questions about events from one constant table, and resolves references to tiles that
 * may move or be destroyed between the request and its run.
 */
#include "board/mutations/mutation_request.h"

#include "board/tiles/tile_control.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

struct EventFacts {
    MutationEvent _event;
    std::string_view _name;
    bool _is_user_interaction;
};

constexpr std::array all_events{
    EventFacts{MutationEvent::init, "init", false},
    EventFacts{MutationEvent::merge_three_auto, "merge_three_auto", false},
    EventFacts{MutationEvent::slide_one, "slide_one", true},
    EventFacts{MutationEvent::swap_two, "swap_two", true},
    EventFacts{MutationEvent::release_after_drag_one, "release_after_drag_one", true},
    EventFacts{MutationEvent::spawn_auto, "spawn_auto", false},
    EventFacts{MutationEvent::push_from_spawn_init, "push_from_spawn_init", false},
    EventFacts{MutationEvent::push_from_spawn, "push_from_spawn", false},
    EventFacts{MutationEvent::remove_by_drawer, "remove_by_drawer", true},
    EventFacts{MutationEvent::manual_slide, "manual_slide", true},
    EventFacts{MutationEvent::slide_released_to_same, "slide_released_to_same", true},
    EventFacts{MutationEvent::inside_and_outside_swap_single, "inside_and_outside_swap_single", true},
};

// The result is dereferenced without a check, so a new event needs its row in all_events before
// anything asks for its name or kind.
const EventFacts& facts_of(MutationEvent event) {
    return *std::ranges::find(all_events, event, &EventFacts::_event);
}

} // namespace

std::string_view name_of(MutationEvent event) {
    return facts_of(event)._name;
}

bool is_user_interaction(MutationEvent event) {
    return facts_of(event)._is_user_interaction;
}

IVec2 TileReference::get_position() const {
    return TileControl::is_destroyed(_tile_control.get()) ? _position_in_board : _tile_control->position_in_board();
}

// Compares the cells stored at creation, not where the tiles stand now. Equality does not carry
// over: a reference to a live tile A from cell 1 equals one to A from cell 2, which equals one to
// tile B from cell 2, yet the first and last differ.
bool TileReference::Equals(const TileReference& other) const {
    const bool is_same_tile = !TileControl::is_destroyed(_tile_control.get()) && _tile_control == other._tile_control;
    return is_same_tile || _position_in_board == other._position_in_board;
}

bool TileReference::IsInList(const std::vector<TileReference>& list) const {
    return std::ranges::any_of(list, [this](const TileReference& other) { return Equals(other); });
}

} // namespace tw
