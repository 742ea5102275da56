#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace tw {

class Material;
class Ribbon;

/// Equal but for the noise of arithmetic.
[[nodiscard]] bool is_approximately(float a, float b);

/// One segment of the cube's trail: a run along the platforms, or a drop from one to another.
class PathControl final : public Component {
public:
    PathControl(Ribbon& spline, float point_size, float point_size_corner);

    /// Every point of the segment takes this normal.
    void add_point(Vec3 point, Vec3 normal, bool is_last_vertical = false, bool vertical_along_x = true);

    [[nodiscard]] std::size_t get_amount() const { return _spline_points_list.size(); }
    [[nodiscard]] Vec3 get_last() const { return _spline_points_list.at(get_amount() - 1); }
    [[nodiscard]] Vec3 get_before_last() const { return _spline_points_list.at(get_amount() - 2); }
    [[nodiscard]] bool next_point_check_is_vertical(Vec3 point) const;
    /// Whether the cube goes back to the cell that it came from.
    [[nodiscard]] bool next_point_check_is_folding(Vec3 point) const;

    void material_and_offset_set(std::shared_ptr<Material> material, Vec3 point_offset_with_normal);
    /// Moves each point by the offset times its normal.
    void offset_all_points(Vec3 offset);
    void destroy();

    Vec3 _point_offset_default{0.0F};

private:
    void pull_first_point_back();
    void rebuild(Vec3 normal);

    Ribbon& _spline;
    float _point_size;
    float _point_size_corner;
    Vec3 _point_offset_with_normal{0.0F};
    std::vector<Vec3> _spline_points_list;
    bool _is_last_vertical = false;
    bool _vertical_along_x = true;
};

} // namespace tw
