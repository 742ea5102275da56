#pragma once

#include "engine/color.h"
#include "engine/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace tw {

class MapUnit;
class Material;
class Ribbon;
struct RoadData;

/// A curved band between the feet of two locations, whose colour and flow tell how the war stands on it.
class MapRoad final : public Component {
public:
    /// The bed is the beaten track under the band: as many times as wide, in that colour.
    MapRoad(Ribbon& band, Ribbon& bed, float bed_widening, Color bed_color)
        : _band(band), _bed(bed), _bed_widening(bed_widening), _bed_color(bed_color) {}

    [[nodiscard]] static std::string road_name(int id_min, int id_max);

    /// `first` is the end with the smaller id.
    void init_spawned_road(const RoadData& road_data, MapUnit& first, MapUnit& second);
    void despawn() const;

    [[nodiscard]] MapUnit& first() const { return *_edge_map_unit_first; }
    [[nodiscard]] MapUnit& second() const { return *_edge_map_unit_second; }
    [[nodiscard]] const Ribbon& band() const { return _band; }
    /// In the world.
    [[nodiscard]] std::vector<Vec3> get_point_on_road_list() const;
    /// A new record of the road as it lies now.
    [[nodiscard]] std::shared_ptr<RoadData> write_back() const;

    /// Blends from point to point.
    void color(Color first, Color last) const;
    void material_change(std::shared_ptr<Material> material) const;

private:
    Ribbon& _band;
    Ribbon& _bed;
    float _bed_widening;
    Color _bed_color;
    Handle<MapUnit> _edge_map_unit_first;
    Handle<MapUnit> _edge_map_unit_second;
};

} // namespace tw
