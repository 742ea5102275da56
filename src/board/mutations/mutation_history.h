#pragma once

#include "board/mutations/mutation_request.h"

#include <cstdint>
#include <vector>

namespace tw {

/// The latest mutations and the cells that each touched. A merge asks it which of its dice moved last.
class MutationEventHistory {
public:
    static constexpr int max_quota_for_event = 10;

    /// Drops the oldest entry of the type when that has used up its quota.
    void event_add(MutationEvent event_type, std::vector<IVec2> changed_positions);
    [[nodiscard]] int event_amount_by_type(MutationEvent event_type) const;
    /// Those of the given cells that were touched by the newest entry to touch any, looking back as far as the
    /// player's latest move. They come in that entry's order.
    [[nodiscard]] std::vector<IVec2>
    find_most_recent_changed_positions_since_last_user_interaction(const std::vector<IVec2>& positions) const;

    /// Whether the player has moved since the history was last cleared, when the board was built.
    [[nodiscard]] bool has_user_interaction() const;

    /// Grows with every entry, and is never reset.
    [[nodiscard]] std::uint32_t get_changes_counter() const { return _changes_counter; }
    void clear() { _events_by_time.clear(); }

private:
    struct Entry {
        MutationEvent _event_type;
        std::vector<IVec2> _changed_positions;
    };

    /// Oldest first.
    std::vector<Entry> _events_by_time;
    std::uint32_t _changes_counter = 0;
};

} // namespace tw
