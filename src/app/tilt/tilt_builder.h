#pragma once

namespace tw {

struct SceneContext;

/// Builds the game of the cube, where the game's switches ask for it. It comes after the windows.
void build_tilt(SceneContext& context);

} // namespace tw
