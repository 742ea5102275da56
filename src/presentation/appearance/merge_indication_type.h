#pragma once

namespace tw {

/// What would come of dropping the dragged die on a cell.
enum class MergeIndicationType { regular, push_from_spawn, another_die_creation };

} // namespace tw
