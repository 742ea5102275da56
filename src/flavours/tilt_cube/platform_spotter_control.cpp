/*
 * Casts a ray straight down from the node and puts the marker where it meets a platform, or else
 * hides the marker.
 */
#include "flavours/tilt_cube/platform_spotter_control.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "flavours/tilt_cube/common_variables.h"

namespace tw {

namespace {

constexpr Vec3 raycast_direction{0.0F, -1.0F, 0.0F};

} // namespace

PlatformSpotterControl::PlatformSpotterControl(Node& plane, Vec3 plane_offset_from_platform, float max_distance)
    : _plane(plane), _plane_offset_from_platform(plane_offset_from_platform), _max_distance(max_distance) {}

void PlatformSpotterControl::show_and_update(bool is_show) {
    const auto hit = scene().system<Physics>().raycast(
        {node().position(), raycast_direction},
        {._max_distance = _max_distance, ._layers = layer_mask(CommonVariables::_layer_platform)});
    const bool is_found = is_show && hit && hit->_collider->tag() == CommonVariables::_tag_platform;
    if (is_found) {
        // The distance is measured along the world's down but applied in the node's own axes, so
        // the node has to stay unturned and unscaled for the marker to fit.
        _plane.set_local_position(_plane_offset_from_platform + raycast_direction * hit->_distance);
    }
    _plane.set_active(is_found);
}

} // namespace tw
