#pragma once

namespace tw {

struct SceneContext;

/// Behind everything else; a background's layers count up from the first.
namespace sort_orders {
inline constexpr int first_scenery_layer = -1000;
inline constexpr int decorative_picture = -920;
inline constexpr int ambient_effect = -900;
} // namespace sort_orders

/// The landscapes and ambient effects of scenery.json, and the surface by which the player pushes them. Needs the
/// camera.
void build_scenery(SceneContext& context);

/// The decorative pictures of decorations.json. Needs the camera; the windows that show one then lend their image.
void build_decorations(SceneContext& context);

} // namespace tw
