/*
 * Keeps one optional lock for each cell of the board, recording who holds it. Calls for a
 * LockReference unpack it into a position and lock info, and calls for a LockGroup go through its
 * references one by one, so the rules sit in the position overloads. A cell without a value is
 * free. Releasing a lock requires info equal to that stored when it was taken.
 */
#include "board/model/board_locker.h"

#include "board/model/board_logical_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace tw {

namespace {

template <class Test>
bool holds_for_all(const LockGroup& group, Test test) {
    // True for an empty group, so the group queries and the group lock_if_can() answer true when
    // given no cells.
    return std::all_of(group._lock_references.begin(), group._lock_references.end(), test);
}

/// Unlike holds_for_all(), goes on after a failure.
template <class Action>
bool attempt_all(const LockGroup& group, Action action) {
    bool have_all_succeeded = true;
    for (const LockReference& reference : group._lock_references) {
        // The action stands left of && so that it runs even after an earlier failure; the other
        // way round, the rest would be skipped.
        have_all_succeeded = action(reference) && have_all_succeeded;
    }
    return have_all_succeeded;
}

} // namespace

// The table is sized once from the board's positions, and at() throws for an index beyond it.
BoardLocker::BoardLocker(std::shared_ptr<const BoardLogicalState> board_logical_state)
    : _board_logical_state(std::move(board_logical_state)),
      _lockers_info(_board_logical_state->all_positions().size()) {}

const std::optional<LockInfo>& BoardLocker::holder(IVec2 position) const {
    return _lockers_info.at(_board_logical_state->convert_indexes_2d_to_1d(position));
}

void BoardLocker::set_holder(IVec2 position, std::optional<LockInfo> lock_info) {
    _lockers_info.at(_board_logical_state->convert_indexes_2d_to_1d(position)) = lock_info;
}

void BoardLocker::simple_locker_set(IVec2 position, bool value) {
    // Setting keeps an existing holder and gives a free cell default info; clearing drops the lock
    // whoever holds it.
    set_holder(position, value ? std::optional{holder(position).value_or(LockInfo{})} : std::nullopt);
}

bool BoardLocker::simple_locker_get(IVec2 position) const {
    return holder(position).has_value();
}

bool BoardLocker::is_locked(IVec2 position) const {
    // A position outside the board counts as not locked, and this test also keeps it away from the
    // table.
    return _board_logical_state->is_inside_board(position) && simple_locker_get(position);
}

bool BoardLocker::is_locked_by_owner(IVec2 position, LocksOwners owner) const {
    // The holder is dereferenced only after is_locked() has shown that there is one.
    return is_locked(position) && holder(position)->_owner == owner;
}

bool BoardLocker::is_locked_by_other(IVec2 position, LocksOwners owner) const {
    // False for a free cell, which has no owner at all.
    return is_locked(position) && !is_locked_by_owner(position, owner);
}

bool BoardLocker::is_refused(const LockReference& reference, bool allow_overwrite_for_owner) const {
    // With overwriting allowed, an owner's own lock is no obstacle and only another owner's
    // refuses; without it, any lock does.
    return allow_overwrite_for_owner ? is_locked_by_other(reference, reference._lock_info._owner)
                                     : is_locked(reference);
}

bool BoardLocker::lock_if_can(IVec2 position, LockInfo lock_info, bool allow_overwrite_for_owner) {
    // Tested separately, since is_refused() does not refuse a position outside the board.
    if (!_board_logical_state->is_inside_board(position) ||
        is_refused({position, lock_info}, allow_overwrite_for_owner)) {
        return false;
    }
    // May replace an earlier lock of the same owner. From then on the cell is released with the
    // new info, and differing old info makes unlock() throw.
    set_holder(position, lock_info);
    return true;
}

bool BoardLocker::unlock(IVec2 position, LockInfo lock_info) {
    // Releasing a free cell is harmless and reported as false, whereas releasing one held under
    // other info is a logic error and throws.
    if (!is_locked(position)) {
        return false;
    }
    if (!lock_info.equals(holder(position))) {
        throw std::logic_error(fmt::format("unlock, lock_info not found, position: ({}, {}).", position.x, position.y));
    }
    set_holder(position, std::nullopt);
    return true;
}

bool BoardLocker::is_locked(const LockReference& reference) const {
    return is_locked(reference._position);
}

bool BoardLocker::is_locked_by_owner(const LockReference& reference, LocksOwners owner) const {
    return is_locked_by_owner(reference._position, owner);
}

bool BoardLocker::is_locked_by_other(const LockReference& reference, LocksOwners owner) const {
    return is_locked_by_other(reference._position, owner);
}

bool BoardLocker::lock_if_can(const LockReference& reference, bool allow_overwrite_for_owner) {
    return lock_if_can(reference._position, reference._lock_info, allow_overwrite_for_owner);
}

bool BoardLocker::unlock(const LockReference& reference) {
    return unlock(reference._position, reference._lock_info);
}

bool BoardLocker::is_locked(const LockGroup& lock_group) const {
    // One free cell makes the answer false, so false does not mean that the whole group is free.
    return holds_for_all(lock_group, [this](const LockReference& reference) { return is_locked(reference); });
}

bool BoardLocker::is_locked_by_owner(const LockGroup& lock_group, LocksOwners owner) const {
    return holds_for_all(lock_group,
                         [&](const LockReference& reference) { return is_locked_by_owner(reference, owner); });
}

bool BoardLocker::is_locked_by_other(const LockGroup& lock_group, LocksOwners owner) const {
    return holds_for_all(lock_group,
                         [&](const LockReference& reference) { return is_locked_by_other(reference, owner); });
}

bool BoardLocker::lock_if_can(const LockGroup& lock_group, bool allow_overwrite_for_owner) {
    const auto is_available = [&](const LockReference& reference) {
        return !is_refused(reference, allow_overwrite_for_owner);
    };
    const auto lock = [&](const LockReference& reference) { return lock_if_can(reference, allow_overwrite_for_owner); };
    // Asks about every cell before locking the first, so a group with one cell held by another
    // owner leaves its other cells as they were.
    return holds_for_all(lock_group, is_available) && attempt_all(lock_group, lock);
}

bool BoardLocker::unlock(const LockGroup& lock_group) {
    // Goes on past a free cell: of three cells with the middle one free, the outer two are
    // released and the result is false.
    return attempt_all(lock_group, [this](const LockReference& reference) { return unlock(reference); });
}

} // namespace tw
