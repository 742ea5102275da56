#pragma once

#include "presentation/appearance/appearance_properties.h"

namespace tw {

class BoardLogicalState;

/// The holes of a board that its playing area does not enclose, as solid plates that join the frame's rails: the tray
/// then has the shape of the playing area. In cells, from the middle of the top left one; null without such holes.
[[nodiscard]] std::shared_ptr<const Mesh> make_frame_filling_mesh(const BoardLogicalState& board,
                                                                  const RailShape& rail);

/// For a board that is mostly holes: rails that follow the outline of the playing area, and a floor between them.
[[nodiscard]] std::shared_ptr<const Mesh> make_frame_outline_mesh(const BoardLogicalState& board,
                                                                  const RailShape& rail);

/// Whether all eight cells around this one belong to the playing area.
[[nodiscard]] bool is_enclosed(const BoardLogicalState& board, IVec2 position);

} // namespace tw
