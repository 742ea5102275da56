/*
 * Appends approved cells without dropping duplicates, and looks a cell up by searching the list
 * from its start.
 */
#include "board/rules/solution_indication.h"

#include <algorithm>

namespace tw {

void SolutionIndication::approved_add(const std::vector<IVec2>& positions) {
    _approved_list.insert(_approved_list.end(), positions.begin(), positions.end());
}

bool SolutionIndication::is_contains(IVec2 position) const {
    return std::find(_approved_list.begin(), _approved_list.end(), position) != _approved_list.end();
}

} // namespace tw
