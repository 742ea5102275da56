#pragma once

#include "board/model/die_int_value.h"
#include "engine/math.h"
#include "presentation/appearance/mesh_types.h"

#include <span>

namespace tw {

class Random;

[[nodiscard]] bool is_die_value_equals(int value, DieIntValue die_value);
/// Both ends count.
[[nodiscard]] bool is_die_value_in_range(int value, DieIntValue first, DieIntValue last);
[[nodiscard]] bool is_valid_die_int_value(int value);
/// The values past six, and any other that is no face of a common die, have a mesh of their own: all sevens, or the
/// six special faces of the map's battles.
[[nodiscard]] DiceMeshType tile_value_to_die_mesh_index(int value, bool is_dice_war);
/// The Euler angles at which that mesh shows the value to the camera. Empty for a blank die, which any way suits,
/// and for no mesh.
[[nodiscard]] std::span<const Vec3> die_orientations(DiceMeshType mesh_type, int value);
[[nodiscard]] Vec3 random_rotation_for_dice(DiceMeshType mesh_type, int value, Random& random);
/// In degrees: from `turns_min` to `turns_max` whole turns.
[[nodiscard]] float random_round_angle(int turns_min, int turns_max, Random& random);

} // namespace tw
