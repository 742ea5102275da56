#pragma once

#include "board/model/locks_owners.h"
#include "engine/math.h"

#include <memory>
#include <optional>
#include <vector>

namespace tw {

class BoardLogicalState;

/// Who holds a lock. The token is the holder's own choice, usually the moving tile's number.
struct LockInfo {
    LocksOwners _owner = LocksOwners::invalid;
    int _token = 0;

    [[nodiscard]] bool equals(const std::optional<LockInfo>& other) const { return other == *this; }
    bool operator==(const LockInfo&) const = default;
};

/// One cell to lock or unlock for one holder.
struct LockReference {
    LockReference() = default;
    LockReference(IVec2 position, LockInfo lock_info) : _position(position), _lock_info(lock_info) {}
    LockReference(IVec2 position, LocksOwners owner, int token) : _position(position), _lock_info{owner, token} {}

    IVec2 _position{0, 0};
    LockInfo _lock_info;
};

/// Cells that are locked and unlocked together, in order.
struct LockGroup {
    [[nodiscard]] int size() const { return static_cast<int>(_lock_references.size()); }
    [[nodiscard]] const LockReference& get_at_index(int ref_index) const { return _lock_references.at(ref_index); }
    void add(const LockReference& lock_ref_to_add) { _lock_references.push_back(lock_ref_to_add); }
    void clear() { _lock_references.clear(); }

    std::vector<LockReference> _lock_references;
};

/// Reserves cells for the moves and mutations that are animated over several frames, so that no two of them take
/// the same cell. Nothing waits on these locks: callers ask again later. A cell outside the board is never locked.
class BoardLocker {
public:
    explicit BoardLocker(std::shared_ptr<const BoardLogicalState> board_logical_state);

    /// The bare flag, whoever holds the cell.
    void simple_locker_set(IVec2 position, bool value);
    [[nodiscard]] bool simple_locker_get(IVec2 position) const;

    [[nodiscard]] bool is_locked(IVec2 position) const;
    [[nodiscard]] bool is_locked_by_owner(IVec2 position, LocksOwners owner) const;
    [[nodiscard]] bool is_locked_by_other(IVec2 position, LocksOwners owner) const;
    /// With `allow_overwrite_for_owner`, the same owner may lock again under a new token.
    bool lock_if_can(IVec2 position, LockInfo lock_info, bool allow_overwrite_for_owner = false);
    /// False for a free cell. Throws std::logic_error when another owner or token holds it.
    bool unlock(IVec2 position, LockInfo lock_info);

    [[nodiscard]] bool is_locked(const LockReference& reference) const;
    [[nodiscard]] bool is_locked_by_owner(const LockReference& reference, LocksOwners owner) const;
    [[nodiscard]] bool is_locked_by_other(const LockReference& reference, LocksOwners owner) const;
    bool lock_if_can(const LockReference& reference, bool allow_overwrite_for_owner = false);
    bool unlock(const LockReference& reference);

    // A group answers true when every one of its cells does.
    [[nodiscard]] bool is_locked(const LockGroup& lock_group) const;
    [[nodiscard]] bool is_locked_by_owner(const LockGroup& lock_group, LocksOwners owner) const;
    [[nodiscard]] bool is_locked_by_other(const LockGroup& lock_group, LocksOwners owner) const;
    /// Locks nothing when a cell is already taken. A cell that fails after that check does not undo the others.
    bool lock_if_can(const LockGroup& lock_group, bool allow_overwrite_for_owner = false);
    bool unlock(const LockGroup& lock_group);

private:
    [[nodiscard]] bool is_refused(const LockReference& reference, bool allow_overwrite_for_owner) const;
    [[nodiscard]] const std::optional<LockInfo>& holder(IVec2 position) const;
    void set_holder(IVec2 position, std::optional<LockInfo> lock_info);

    std::shared_ptr<const BoardLogicalState> _board_logical_state;
    /// The holder of each cell, in reading order.
    std::vector<std::optional<LockInfo>> _lockers_info;
};

} // namespace tw
