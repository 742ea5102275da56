#pragma once

#include "engine/math.h"
#include "presentation/appearance/mesh_types.h"

#include <span>

namespace tw {

class Random;

[[nodiscard]] bool is_valid_die_int_value(int value);
/// The values past six have a mesh of their own: all sevens, or the six special faces of the map's battles.
[[nodiscard]] DiceMeshType tile_value_to_die_mesh_index(int value, bool is_dice_war);
/// The Euler angles at which that mesh shows the value to the camera. Empty for a blank die, which any way suits.
[[nodiscard]] std::span<const Vec3> die_orientations(DiceMeshType mesh_type, int value);
[[nodiscard]] Vec3 random_rotation_for_dice(DiceMeshType mesh_type, int value, Random& random);

} // namespace tw
