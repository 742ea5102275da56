/*
 * Draws a road as two ribbons over the same points, a coloured band and a wider bed beneath it.
 * The points come from the record's offsets and the positions of both ends, and write_back turns
 * them into offsets again. Later changes of colour and material touch the band alone.
 */
#include "map/map_road.h"

#include "engine/render/ribbon.h"
#include "map/map_unit.h"
#include "map/records/map_state.h"

#include <fmt/core.h>

namespace tw {

namespace {

constexpr float line_thickness = 0.2F;
// Added at both ends, so the road meets the locations at the same height below their centres.
constexpr Vec3 to_foot_of_location{0.0F, -0.88F, 0.0F};

} // namespace

// Pads to two digits: 3 and 12 give "R:03-12".
std::string MapRoad::road_name(int id_min, int id_max) {
    return fmt::format("R:{:02}-{:02}", id_min, id_max);
}

void MapRoad::init_spawned_road(const RoadData& road_data, MapUnit& first, MapUnit& second) {
    _edge_map_unit_first = &first;
    _edge_map_unit_second = &second;
    node().set_name(road_name(first.data()._id, second.data()._id));

    const Vec3 start = first.data()._position + to_foot_of_location;
    std::vector<RibbonPoint> points{{start, line_thickness}};
    for (const Vec3 offset : road_data._points_on_spline_in_reference_to_small_list) {
        points.push_back({start + offset, line_thickness});
    }
    points.push_back({second.data()._position + to_foot_of_location, line_thickness});
    _band.set_points(points);

    // The band took a copy above, so the points can be widened and recoloured here and then moved
    // into the bed.
    for (RibbonPoint& point : points) {
        point._width *= _bed_widening;
        point._color = _bed_color;
    }
    _bed.set_points(std::move(points));
}

void MapRoad::despawn() const {
    node().destroy();
}

std::vector<Vec3> MapRoad::get_point_on_road_list() const {
    std::vector<Vec3> positions;
    for (const RibbonPoint& point : _band.points()) {
        positions.push_back(point._position);
    }
    return positions;
}

// Undoes init_spawned_road: the two end points are dropped, and the inner ones are measured from
// the first. Four points on the band give two offsets.
std::shared_ptr<RoadData> MapRoad::write_back() const {
    std::shared_ptr<RoadData> record = RoadData::factory(first().data()._id, second().data()._id);
    const std::vector<Vec3> points = get_point_on_road_list();
    // Written as a sum because size() is unsigned, and subtracting from an empty list would wrap
    // round.
    for (std::size_t inner = 1; inner + 1 < points.size(); ++inner) {
        record->_points_on_spline_in_reference_to_small_list.push_back(points[inner] - points.front());
    }
    return record;
}

// Blends by the point's index, not by distance. Four points get 0, 1/3, 2/3 and 1 of the way,
// however unevenly they are spaced. A spawned road has at least its two ends, so the divisor is
// never 0.
void MapRoad::color(Color first, Color last) const {
    std::vector<RibbonPoint> points = _band.points();
    for (std::size_t index = 0; index < points.size(); ++index) {
        points[index]._color = mix(first, last, static_cast<float>(index) / static_cast<float>(points.size() - 1));
    }
    _band.set_points(std::move(points));
}

void MapRoad::material_change(std::shared_ptr<Material> material) const {
    _band.set_material(std::move(material));
}

} // namespace tw
