#pragma once

namespace tw {

struct SceneContext;

/// Adds the player's progress and, in a game that offers boosters, their stock and the prize templates.
void build_progress(SceneContext& context);

} // namespace tw
