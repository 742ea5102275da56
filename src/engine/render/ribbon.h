#pragma once

#include "engine/color.h"
#include "engine/math.h"
#include "engine/render/drawable.h"

namespace tw {

struct RibbonPoint {
    /// In the world, wherever the ribbon's node is.
    Vec3 _position{0.0F};
    float _width = 0.2F;
    Color _color = colors::white;
    /// The way that the band faces; zero faces the viewer (-z).
    Vec3 _normal{0.0F};

    bool operator==(const RibbonPoint&) const = default;
};

/// A flat band along a curve through points, with smooth edges; width and colour blend from point to point.
///
/// To a material's shader `v_uv.x` is the distance along the band in world units and `v_uv.y` runs across it from
/// 0 to 1. The shader "ribbon_flow" sends marks along it.
class Ribbon final : public Drawable {
public:
    [[nodiscard]] const std::vector<RibbonPoint>& points() const { return _points; }
    void set_points(std::vector<RibbonPoint> points) { change(_points, std::move(points)); }
    /// Switched off, straight pieces join the points, with mitred corners.
    void set_smooth(bool is_smooth) { change(_is_smooth, is_smooth); }

    /// The curve as it is drawn, in short straight steps.
    [[nodiscard]] std::vector<RibbonPoint> samples() const;
    /// The point after that share of the curve's length, from 0 to 1.
    [[nodiscard]] Vec3 position_at(float share) const;

    void draw(DrawList& list) override;

private:
    std::vector<RibbonPoint> _points;
    bool _is_smooth = true;
};

} // namespace tw
