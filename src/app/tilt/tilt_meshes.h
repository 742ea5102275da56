#pragma once

#include <memory>

namespace tw {

class Mesh;

/// The shapes of the cube's world, for cells of side 1 with y up.
struct TiltMeshes {
    TiltMeshes();

    /// Hangs below its origin. Slot 0 is the top, slot 1 the rock under it.
    std::shared_ptr<const Mesh> _platform;
    /// A rounded box of side 1 about its origin.
    std::shared_ptr<const Mesh> _block;
    std::shared_ptr<const Mesh> _ball;
    std::shared_ptr<const Mesh> _star;
    std::shared_ptr<const Mesh> _diamond;
    /// Flat, pointing along +x in the xy plane.
    std::shared_ptr<const Mesh> _arrow;
    std::shared_ptr<const Mesh> _pennant;
    /// Four flat pointers in the xz plane; slot n points at n times 90 degrees from +x towards +z.
    std::shared_ptr<const Mesh> _compass;
};

} // namespace tw
