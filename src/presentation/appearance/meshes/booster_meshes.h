#pragma once

#include <memory>

namespace tw {

class Mesh;

// Toys that fit a cell of side 1. Each has one slot, and its colours in its vertices.

[[nodiscard]] std::shared_ptr<const Mesh> make_hammer_mesh();
[[nodiscard]] std::shared_ptr<const Mesh> make_bomb_mesh();
/// Two rockets, tail to tail along x.
[[nodiscard]] std::shared_ptr<const Mesh> make_rockets_mesh();
[[nodiscard]] std::shared_ptr<const Mesh> make_star_mesh();

} // namespace tw
