/*
 * Keeps the raw points of one trail segment and builds a ribbon from them. The ribbon is rebuilt
 * whole on each point from the second on, while offset_all_points shifts only the built ribbon, so
 * a later rebuild starts from the raw points again.
 */
#include "flavours/tilt_cube/path_control.h"

#include "engine/render/ribbon.h"
#include "engine/scene/node.h"
#include "flavours/tilt_cube/cube_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {

namespace {

constexpr float path_correction_after_vertical = 0.125F;

} // namespace

bool is_approximately(float a, float b) {
    // The tolerance is relative, about 2.5e-6 at 2.5, so near zero it all but vanishes; the tiny
    // floor lets two zeros pass the strict comparison.
    return std::abs(a - b) <
           std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 8.0F * std::numeric_limits<float>::denorm_min());
}

PathControl::PathControl(Ribbon& spline, float point_size, float point_size_corner)
    : _spline(spline), _point_size(point_size), _point_size_corner(point_size_corner) {}

void PathControl::add_point(Vec3 point, Vec3 normal, bool is_last_vertical, bool vertical_along_x) {
    // Only raised here and not lowered, because the second point, which triggers the correction,
    // may come with the default arguments.
    if (is_last_vertical) {
        _is_last_vertical = true;
        _vertical_along_x = vertical_along_x;
    }
    _spline_points_list.push_back(point);
    if (get_amount() == 2 && _is_last_vertical) {
        pull_first_point_back();
    }
    if (get_amount() >= 2) {
        rebuild(normal);
    }
}

bool PathControl::next_point_check_is_vertical(Vec3 point) const {
    return get_amount() > 0 && !is_approximately(get_last().y, point.y);
}

bool PathControl::next_point_check_is_folding(Vec3 point) const {
    if (get_amount() < 2) {
        return false;
    }
    // The point may have been pulled back by 0.125, so it is rounded before it is compared with a
    // cell.
    const Vec3 came_from = CubeController::round_position(get_before_last());
    return is_approximately(came_from.x, point.x) && is_approximately(came_from.z, point.z);
}

void PathControl::material_and_offset_set(std::shared_ptr<Material> material, Vec3 point_offset_with_normal) {
    _spline.set_material(std::move(material));
    // Takes effect at the next rebuild; a ribbon already built needs offset_all_points as well.
    _point_offset_with_normal = point_offset_with_normal;
}

void PathControl::offset_all_points(Vec3 offset) {
    std::vector<RibbonPoint> points = _spline.points();
    for (RibbonPoint& point : points) {
        point._position += offset * point._normal;
    }
    _spline.set_points(std::move(points));
}

void PathControl::destroy() {
    node().destroy();
}

/// A run that sets out sideways from a drop has to cover the whole width of the drop's band.
void PathControl::pull_first_point_back() {
    Vec3& first = _spline_points_list[0];
    const Vec3 second = _spline_points_list[1];
    const int facing = _vertical_along_x ? 0 : 2;
    const int sideways = 2 - facing;
    if (is_approximately(first[facing], second[facing])) {
        // Pushes the first point away from the second: at 0.5 with the second at 1.5, the
        // difference is -1 and the point goes to 0.375.
        first[sideways] += std::copysign(path_correction_after_vertical, first[sideways] - second[sideways]);
    }
}

void PathControl::rebuild(Vec3 normal) {
    const Vec3 offset = _point_offset_default + normal * _point_offset_with_normal;
    std::vector<RibbonPoint> points;
    for (std::size_t index = 0; index < get_amount(); ++index) {
        const Vec3 before = _spline_points_list[index > 0 ? index - 1 : 0];
        const Vec3 after = _spline_points_list[std::min(index + 1, get_amount() - 1)];
        // At either end the point stands in for its missing neighbour, so with steps along one
        // axis at a time only an inner point can be a turn.
        const bool is_turn = before.x != after.x && before.z != after.z;
        points.push_back({._position = _spline_points_list[index] + offset,
                          ._width = is_turn ? _point_size_corner : _point_size,
                          ._normal = normal});
    }
    _spline.set_points(std::move(points));
}

} // namespace tw
