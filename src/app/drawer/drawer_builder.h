#pragma once

namespace tw {

struct SceneContext;

/// The tile drawer with its toss button, its booster buttons and their offers, in a game that has one. It comes
/// after the windows and the prizes.
void build_drawer(SceneContext& context);

} // namespace tw
