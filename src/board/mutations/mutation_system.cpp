/*
 * Runs board changes in one coroutine, the collector. It takes one-shot requests off a queue, lets
 * run_request() carry each out, and goes through the list of standing ones when the queue is
 * empty. An action reports through a shared MutationResults, whose flags decide whether the run
 * costs a frame, how long the others wait, whether the board is called back and whether the rules
 * go round again. init() must come before board_init_try_to_mutate(), whose first run already uses
 * the board and the callback.
 */
#include "board/mutations/mutation_system.h"

#include "board/board_objects_control.h"
#include "board/model/board_logical_state.h"
#include "board/mutations/dice_rules.h"
#include "board/mutations/user_move_actions.h"
#include "board/tiles/tile_control.h"
#include "core/features/features.h"

namespace tw {

MutationSystem::MutationSystem() = default;
MutationSystem::~MutationSystem() = default;

void MutationSystem::init(BoardObjectsControl& board_objects_control, Callback on_mutated_callback) {
    _board_objects_control = &board_objects_control;
    _on_mutated_callback = std::move(on_mutated_callback);
}

void MutationSystem::board_init_try_to_mutate() {
    clear();
    // Must follow clear(), which closes the system, and precede the requests below, which a closed
    // system drops.
    _is_open = true;
    if (_board_objects_control->features().is_support(Feature::build_for_auto_merge_3)) {
        file_dice_rules();
    }
    mutation_request({._mutation_event = MutationEvent::init});
}

// The order of filing is the order within a pass: merges until one run changes nothing, then
// spawns likewise, then a single push. The one-shot request comes last because it may start the
// collector at once, which then finds the list complete.
void MutationSystem::file_dice_rules() {
    _dice_rules = std::make_shared<DiceRules>(*_board_objects_control);
    constexpr auto standing = MutationOccasion::after_every_board_change;
    mutation_request({MutationEvent::merge_three_auto, standing, true});
    mutation_request({MutationEvent::spawn_auto, standing, true});
    mutation_request({MutationEvent::push_from_spawn, standing, false});
    mutation_request({._mutation_event = MutationEvent::push_from_spawn_init});
}

void MutationSystem::clear() {
    mutator_collector_terminate();
    _is_open = false;
    _is_run_again_requested = false;
    _mutation_request_queue_high_priority.clear();
    _mutation_after_every_change_low_priority.clear();
    _mutation_event_history.clear();
    _last_moved_tile_position.reset();
    _dice_rules.reset();
}

void MutationSystem::mutation_request(MutationRequestData request) {
    if (!_is_open) {
        return;
    }
    // A standing request does not start the collector; it waits for a one-shot request or for
    // mutator_collector_scheduler().
    if (request._mutation_occasion == MutationOccasion::after_every_board_change) {
        _mutation_after_every_change_low_priority.push_back(std::move(request));
        return;
    }
    _mutation_request_queue_high_priority.push_back(std::move(request));
    mutator_collector_scheduler();
}

void MutationSystem::mutation_request_once(MutationEvent mutation_type, ReferencesForMutation references_for_mutation) {
    if (!_is_open) {
        return;
    }
    // The check uses the cell where the tile stands now. Those that stay keep their order, since
    // mutating_action_for_slide_one() takes the first as origin and the last as target.
    std::erase_if(references_for_mutation, [this](const TileReference& reference) {
        return !_board_objects_control->board().is_inside_board(reference.get_position());
    });
    if (references_for_mutation.empty()) {
        log::warning("mutation_request_once: Tried to add empty for {}.", name_of(mutation_type));
        return;
    }
    mutation_request(
        {._mutation_event = mutation_type, ._references_for_mutation = std::move(references_for_mutation)});
}

void MutationSystem::mutation_request_once(MutationEvent mutation_type, const std::vector<IVec2>& positions) {
    ReferencesForMutation references;
    for (const IVec2 position : positions) {
        references.push_back({_board_objects_control->board_data_tile_control_get(position), position});
    }
    mutation_request_once(mutation_type, std::move(references));
}

void MutationSystem::mutator_collector_scheduler() {
    if (!_is_open) {
        return;
    }
    _is_run_again_requested = true;
    if (!is_running()) {
        start_routine(mutator_collector_async(), _collector);
    }
}

// A clear() from inside stops these routines at their next co_await, or at the end of the innermost one. So the
// board's callback, which may clear, is always the last thing before one of the two.

Routine MutationSystem::mutator_collector_async() {
    while (_is_run_again_requested || !_mutation_request_queue_high_priority.empty()) {
        // Lowered before the work; a call of mutator_collector_scheduler() during the run raises
        // it again and brings another round.
        _is_run_again_requested = false;
        if (!_mutation_request_queue_high_priority.empty()) {
            MutationRequestData request = std::move(_mutation_request_queue_high_priority.front());
            _mutation_request_queue_high_priority.pop_front();
            co_await run_one_shot(std::move(request));
        }
        // Returns at once while one-shot requests are waiting, so three queued moves run back to
        // back before the rules see the board.
        co_await run_passes();
    }
    if (_dice_rules) {
        _dice_rules->forget_owed_pushes();
    }
}

Routine MutationSystem::run_one_shot(MutationRequestData request) {
    Results results;
    do {
        // Each run gets its own results, so a late animation callback from an earlier run cannot
        // unblock this one.
        results = std::make_shared<MutationResults>();
        co_await run_request(request, results);
    } while (request._is_run_until_nothing_changes && results->_is_anything_changed);
}

/// A one-shot request ends the pass, which later starts again from its first request.
Routine MutationSystem::run_passes() {
    bool is_anything_changed = true;
    while (is_anything_changed) {
        is_anything_changed = false;
        std::size_t index = 0;
        while (index < _mutation_after_every_change_low_priority.size()) {
            if (!_mutation_request_queue_high_priority.empty()) {
                co_return;
            }
            // A copy, because the list may grow or be cleared while the run is under way.
            const MutationRequestData request = _mutation_after_every_change_low_priority[index];
            const Results results = std::make_shared<MutationResults>();
            co_await run_request(request, results);
            is_anything_changed = is_anything_changed || results->_is_anything_changed;
            // If the merge rule changes the board twice, it runs three times before the index
            // moves on, and the whole pass is then repeated, since later rules may make work for
            // earlier ones.
            if (!request._is_run_until_nothing_changes || !results->_is_anything_changed) {
                ++index;
            }
        }
    }
}

Routine MutationSystem::run_request(MutationRequestData request, Results results) {
    if (request._callback_before_mutation_run) {
        request._callback_before_mutation_run();
    }
    run_action(request, results);
    if (!results->_is_skipped) {
        co_await next_frame();
    }
    // The flag is set from outside this routine, for example by the arrival callback of a slide,
    // so it is looked at once per frame.
    while (!results->_is_done_blocking_others) {
        co_await next_frame();
    }
    if (request._callback_after_mutation_run) {
        request._callback_after_mutation_run();
    }
    if (results->_is_anything_changed) {
        _on_mutated_callback();
    }
}

void MutationSystem::run_action(const MutationRequestData& request, const Results& results) {
    switch (request._mutation_event) {
    case MutationEvent::init:
        results->_is_anything_changed = true;
        // Verifies the new board at once; run_request() calls back again a frame later, because
        // the result reports a change.
        _on_mutated_callback();
        break;
    case MutationEvent::slide_one:
        mutating_action_for_slide_one(*_board_objects_control, request, results);
        break;
    // This and the next three cases need _dice_rules, which exists only after file_dice_rules()
    // has run.
    case MutationEvent::merge_three_auto:
        *results = _dice_rules->mutating_action_for_merge_auto_three();
        break;
    case MutationEvent::spawn_auto:
        *results = _dice_rules->mutating_action_spawn_auto();
        break;
    case MutationEvent::push_from_spawn_init:
        *results = _dice_rules->mutating_action_push_from_spawn_init();
        break;
    case MutationEvent::push_from_spawn:
        *results = _dice_rules->mutating_action_push_from_spawn();
        break;
    case MutationEvent::swap_two:
    case MutationEvent::release_after_drag_one:
    case MutationEvent::remove_by_drawer:
    case MutationEvent::manual_slide:
    case MutationEvent::slide_released_to_same:
    case MutationEvent::inside_and_outside_swap_single:
        *results = mutating_action_for_update(*_board_objects_control, request);
        break;
    }
}

} // namespace tw
