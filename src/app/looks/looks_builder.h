#pragma once

#include "presentation/appearance/mesh_types.h"

namespace tw {

class BoardBackgroundControl;
class IndicationFrames;
class MeshRenderer;
class Node;
class SpriteRenderer;
class Text;
struct SceneContext;

/// The main camera with its control, the light, the bloom and the tiles' appearance.
void build_looks(SceneContext& context);

BoardBackgroundControl& build_board_background(SceneContext& context, Node& board_holder);

/// Unlit frames around a square of side 1, on a new child of `parent`.
IndicationFrames& add_indication_frames(SceneContext& context, Node& parent);

/// The visible parts of a tile object.
struct TileVisuals {
    /// The parent of the other parts.
    Node& _holder;
    /// On a node of its own, which is meant to take the tile's control and collider.
    MeshRenderer& _mesh_renderer;
    Text& _text;
    /// Disabled until the tile has a picture.
    SpriteRenderer& _face_picture;
    IndicationFrames& _indication_frames;
    /// Disabled until a booster is aimed at the tile.
    SpriteRenderer& _strike_mark;
    /// Null for a border piece.
    Node* _contact_shadow;
};

/// Builds them, with a contact shadow, under the tile's root. They wear the game's default look until a theme says
/// otherwise.
TileVisuals build_tile_visuals(SceneContext& context, Node& tile_root, TileMeshType mesh_type);

} // namespace tw
