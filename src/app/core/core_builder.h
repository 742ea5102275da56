#pragma once

namespace tw {

struct SceneContext;

/// Adds analytics, the levels manager, the game flow and the save controller. It comes last, since start-up calls on
/// every other controller.
void build_core(SceneContext& context);

} // namespace tw
