#pragma once

namespace tw {

struct SceneContext;

/// The score counter and, in a game that has one, the board with its scheduler, background and tile template.
void build_board(SceneContext& context);

} // namespace tw
