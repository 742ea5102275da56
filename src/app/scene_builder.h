#pragma once

namespace tw {

struct SceneContext;

/// Makes and wires every controller and window that the game's switches call for. No hook has run when it returns.
void build_scene(SceneContext& context);

} // namespace tw
