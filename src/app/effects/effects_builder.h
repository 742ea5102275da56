#pragma once

namespace tw {

struct SceneContext;

/// The board's effects, from effects.json.
void build_effects(SceneContext& context);

} // namespace tw
