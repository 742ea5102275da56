/*
 * Turns a list of points into a band of triangles. samples() gives the centre line, position_at()
 * measures along it, and draw() lays a row of vertices across each sample and joins it to the row
 * before. Both start from the same samples, so a place from position_at() lies on the centre line
 * that is drawn. The samples are worked out anew on each call.
 */
#include "engine/render/ribbon.h"

#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

namespace tw {
namespace {

constexpr int steps_between_points = 12;
constexpr float tiny = 1e-5F;
/// A sharp corner's mitre reaches at most this many half widths.
constexpr float longest_mitre = 2.0F;

/// A place across the band, from -1 to 1, and its opacity there. The faded rims smooth the edges.
struct Lane {
    float _across;
    float _alpha;
};
// Opacity falls from 1 to 0 between 0.85 and 1.1 half widths, so it is 0.4 at the nominal edge.
constexpr std::array<Lane, 4> lanes{{{-1.1F, 0.0F}, {-0.85F, 1.0F}, {0.85F, 1.0F}, {1.1F, 0.0F}}};

// A vector of no length cannot be normalized without giving NaN, so callers say what to use
// instead.
Vec3 direction_or(Vec3 vector, Vec3 fallback) {
    return glm::length(vector) > tiny ? glm::normalize(vector) : fallback;
}

/// The Catmull-Rom curve from `from` to `to`.
Vec3 curve_point(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 linear = to - before;
    const Vec3 square = 2.0F * before - 5.0F * from + 4.0F * to - after;
    const Vec3 cubic = 3.0F * (from - to) + after - before;
    // At t = 1 the bracket adds up to 2 * (to - from), so each piece ends exactly where the next
    // begins.
    return from + 0.5F * t * (linear + t * (square + t * cubic));
}

/// From the centre line to the band's edge at that sample.
Vec3 half_span(const std::vector<RibbonPoint>& samples, std::size_t index) {
    const RibbonPoint& here = samples[index];
    const Vec3 normal = direction_or(here._normal, {0.0F, 0.0F, -1.0F});
    const auto side_of = [&](Vec3 way) { return direction_or(glm::cross(normal, way), Vec3{0.0F}); };
    // At the first sample this difference is zero, and so is `leaving` at the last; the side then
    // comes from the one piece there is.
    const Vec3 arriving = side_of(here._position - samples[index > 0 ? index - 1 : 0]._position);
    const Vec3 leaving = side_of(samples[std::min(index + 1, samples.size() - 1)]._position - here._position);
    // Where the band turns straight back the two sides cancel out, and `leaving` decides.
    const Vec3 side = direction_or(arriving + leaving, leaving);
    // At a right angle both products are 0.71, so a half width of 0.1 becomes 0.14 and the edges
    // stay parallel. The lower limit of 0.5 keeps a hairpin from shooting out.
    const float squareness = std::max({glm::dot(side, arriving), glm::dot(side, leaving), 1.0F / longest_mitre});
    return side * (0.5F * here._width / squareness);
}

} // namespace

std::vector<RibbonPoint> Ribbon::samples() const {
    // Two points would give a straight line anyway, and back() below needs at least one.
    if (!_is_smooth || _points.size() < 3) {
        return _points;
    }
    std::vector<RibbonPoint> samples;
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        const RibbonPoint& from = _points[i];
        const RibbonPoint& to = _points[i + 1];
        const Vec3 before = _points[i > 0 ? i - 1 : 0]._position;
        const Vec3 after = _points[std::min(i + 2, _points.size() - 1)]._position;
        // t stops short of 1, because the next piece starts with that point; the very last is
        // added after the loop. Three points give 25 samples.
        for (int step = 0; step < steps_between_points; ++step) {
            const float t = static_cast<float>(step) / steps_between_points;
            samples.push_back({curve_point(before, from._position, to._position, after, t),
                               mix(from._width, to._width, t), mix(from._color, to._color, t),
                               mix<Vec3>(from._normal, to._normal, t)});
        }
    }
    samples.push_back(_points.back());
    return samples;
}

Vec3 Ribbon::position_at(float share) const {
    const std::vector<RibbonPoint> curve = samples();
    std::vector<float> distances{0.0F};
    for (std::size_t i = 1; i < curve.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(curve[i - 1]._position, curve[i]._position));
    }
    const float wanted = clamp01(share) * distances.back();
    for (std::size_t i = 1; i < curve.size(); ++i) {
        // The strict comparison makes this piece longer than zero, so repeated points never divide
        // by zero. With pieces of 3 and 1, a share of 0.5 wants 2 and gives t = 2/3. A share of 1
        // falls through to the last point.
        if (wanted < distances[i]) {
            const float t = (wanted - distances[i - 1]) / (distances[i] - distances[i - 1]);
            return mix<Vec3>(curve[i - 1]._position, curve[i]._position, t);
        }
    }
    return curve.empty() ? Vec3{0.0F} : curve.back()._position;
}

void Ribbon::draw(DrawList& list) {
    const std::vector<RibbonPoint> curve = samples();
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    float distance = 0.0F;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const RibbonPoint& point = curve[i];
        if (i > 0) {
            distance += glm::distance(curve[i - 1]._position, point._position);
            const auto row = static_cast<std::uint32_t>(vertices.size());
            for (std::uint32_t at = row; at + 1 < row + lanes.size(); ++at) {
                const auto behind = static_cast<std::uint32_t>(at - lanes.size());
                // Two triangles for each gap between lanes. The second sample has row 4, so its
                // first gap gives 0, 4, 5 and 0, 5, 1.
                indices.insert(indices.end(), {behind, at, at + 1, behind, at + 1, behind + 1});
            }
        }
        const Vec3 span = half_span(curve, i);
        for (const Lane& lane : lanes) {
            vertices.push_back({point._position + span * lane._across,
                                {distance, 0.5F + 0.5F * lane._across},
                                point._color.with_alpha(point._color.a * lane._alpha)});
        }
    }
    // The points are in the world already, so the node's own transform must not move them again.
    list.set_transform(Mat4{1.0F});
    list.add_triangles(vertices, indices);
}

} // namespace tw
