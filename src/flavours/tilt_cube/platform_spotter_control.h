#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace tw {

/// Looks down from beside the cube, and lays a marker on the platform where a move that way would end.
class PlatformSpotterControl final : public Component {
public:
    /// The marker is a child of the spotter's node.
    PlatformSpotterControl(Node& plane, Vec3 plane_offset_from_platform, float max_distance);

    void show_and_update(bool is_show);

private:
    Node& _plane;
    Vec3 _plane_offset_from_platform;
    float _max_distance;
};

} // namespace tw
