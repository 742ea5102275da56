#pragma once

#include "engine/scene/scene.h"
#include "presentation/appearance/appearance_properties.h"

namespace tw {

/// What the templates of tiles and frames are dressed in. build_looks() fills the scene's one.
struct BoardLooks final : SceneSystem {
    explicit BoardLooks(Scene& /*scene*/) {}

    /// The default tile shape, frame colour, text colour and font.
    AppearancePropertiesForTile _default_theme;
    Color _tile_shadow;
    std::shared_ptr<const Material> _material_blinking;
};

} // namespace tw
