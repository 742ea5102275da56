#pragma once

#include <functional>

namespace tw {

class Node;
class TileControl;
enum class TileMeshType;

/// Builds the nodes of a whole tile or of a border piece under `parent`. The tile still needs its init().
using TileTemplate = std::function<TileControl&(Node& parent, TileMeshType mesh_type)>;

} // namespace tw
