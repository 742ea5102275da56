/*
 * Keeps a time-ordered list of board events, newest at the back, where each type has its own quota
 * so that a flood of one cannot push out another, and searches it backwards from the newest entry.
 */
#include "board/mutations/mutation_history.h"

#include <algorithm>

namespace tw {

void MutationEventHistory::event_add(MutationEvent event_type, std::vector<IVec2> changed_positions) {
    ++_changes_counter;
    if (event_amount_by_type(event_type) == max_quota_for_event) {
        // The count has just shown a full quota of this type, so the search must find one, and
        // from the front that is the oldest.
        _events_by_time.erase(std::ranges::find(_events_by_time, event_type, &Entry::_event_type));
    }
    _events_by_time.push_back({event_type, std::move(changed_positions)});
}

int MutationEventHistory::event_amount_by_type(MutationEvent event_type) const {
    return static_cast<int>(std::ranges::count(_events_by_time, event_type, &Entry::_event_type));
}

bool MutationEventHistory::has_user_interaction() const {
    // An entry leaves only for a newer one of its own type, so a move is never forgotten.
    return std::ranges::any_of(_events_by_time, is_user_interaction, &Entry::_event_type);
}

std::vector<IVec2> MutationEventHistory::find_most_recent_changed_positions_since_last_user_interaction(
    const std::vector<IVec2>& positions) const {
    std::vector<IVec2> found;
    for (auto entry = _events_by_time.rbegin(); entry != _events_by_time.rend(); ++entry) {
        for (const IVec2 position : entry->_changed_positions) {
            if (std::ranges::count(positions, position) > 0 && std::ranges::count(found, position) == 0) {
                found.push_back(position);
            }
        }
        // The player's move ends the search only after its own cells were compared, so it can
        // still supply the answer.
        if (!found.empty() || is_user_interaction(entry->_event_type)) {
            break;
        }
    }
    return found;
}

} // namespace tw
