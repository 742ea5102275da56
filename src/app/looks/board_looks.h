#pragma once

#include "engine/color.h"
#include "engine/scene/scene.h"

namespace tw {

class Material;

/// What the templates of tiles and frames are dressed in. build_looks() fills the scene's one.
struct BoardLooks final : SceneSystem {
    explicit BoardLooks(Scene& /*scene*/) {}

    Color _tile_shadow;
    std::shared_ptr<const Material> _material_blinking;
};

} // namespace tw
