#pragma once

namespace tw {

struct SceneContext;

/// Adds the player's progress with its bar and, in a game that offers boosters, their stock and the prize templates.
/// It comes after the windows.
void build_progress(SceneContext& context);

} // namespace tw
