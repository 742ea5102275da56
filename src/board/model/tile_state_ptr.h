#pragma once

#include <memory>
#include <vector>

namespace tw {

class TileState;

/// Null stands for a cell without a state.
using TileStatePtr = std::shared_ptr<TileState>;
using TileStates = std::vector<TileStatePtr>;

} // namespace tw
