#pragma once

#include "presentation/appearance/appearance_properties.h"

namespace tw {

struct DiceShape {
    float _edge_radius = 0.0F;
    /// A factor on the size of the pips.
    float _pip_scale = 1.0F;
};

/// Rounded cubes within a cube of side 1, in the slots of `die_slots`. The pips lie on those sides that the die
/// orientation tables turn towards -z: one to six on the regular die, seven on every side of the sevens' die, and
/// seven to twelve on the special one.
[[nodiscard]] AppearanceDiceMeshes make_dice_meshes(const DiceShape& shape);

} // namespace tw
