#pragma once

namespace tw {

struct SceneContext;

/// The level-complete sequence with its win word, and the effects of the story text.
void build_animation(SceneContext& context);

} // namespace tw
