/*
 * Sets up a scene that is drawn off the screen and lets tests ask for the colour at a world
 * position. Tests place nodes or tiles, call draw, and then sample the stored picture, which stays
 * the same until the next draw. The tile mesh is generated here and shared by all tiles.
 */
#include "engine/render/drawing_test.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

/// Rings of a rounded square, from the flat face out and back over the bevel.
std::shared_ptr<const Mesh> make_tile() {
    constexpr std::uint32_t around = 24;
    constexpr std::uint32_t rings = 4;
    std::vector<MeshVertex> vertices;
    Mesh::Indices indices;
    for (std::uint32_t ring = 0; ring < rings; ++ring) {
        // The four rings tilt by 0, 30, 60 and 90 degrees, turning the normal from facing the
        // camera to facing outwards.
        const float tilt = 0.5F * pi * static_cast<float>(ring) / (rings - 1);
        for (std::uint32_t i = 0; i < around; ++i) {
            // The half step keeps points off the axes, where the sign below would be 0 and pull a
            // corner's centre inwards. Each corner gets six points.
            const float angle = 2 * pi * (static_cast<float>(i) + 0.5F) / around;
            const Vec2 out{std::cos(angle), std::sin(angle)};
            const Vec3 normal{out * std::sin(tilt), -std::cos(tilt)};
            // Corner centre, flat radius and bevel add up to 0.65 + 0.15 + 0.2 = 1, half the
            // tile's width.
            vertices.push_back({Vec3{glm::sign(out) * 0.65F + out * 0.15F, 0} + normal * 0.2F, normal});
            const std::uint32_t here = ring * around + i;
            const std::uint32_t next = ring * around + (i + 1) % around;
            if (ring == 0) {
                // A fan from vertex 0 fills the face. Its first and last triangles repeat that
                // vertex and have no area.
                indices.insert(indices.end(), {0, next, here});
            } else {
                // Two triangles join each step to the ring before, and the remainder in the index
                // closes the ring.
                indices.insert(indices.end(), {here - around, next, here, here - around, next - around, next});
            }
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::vector<Mesh::Indices>{indices});
}

} // namespace

DrawingTest::DrawingTest() {
    _scene.set_screen({screen_size});
    _camera.node().set_position({0, 0, -20});
    _camera.set_orthographic(true);
    // Half the height is 8 units, so 960 / 16 = 60 pixels show one unit.
    _camera.set_orthographic_size(8);
}

Node& DrawingTest::node_at(Vec3 position) {
    Node& node = _scene.root().create_child("thing");
    node.set_position(position);
    return node;
}

MeshRenderer& DrawingTest::add_tile(Vec3 position, std::shared_ptr<Material> material) {
    static const auto tile = make_tile();
    return node_at(position).add<MeshRenderer>(tile, std::move(material));
}

std::shared_ptr<Material> DrawingTest::lit(Color color) {
    auto material = std::make_shared<Material>(_assets.shader("lit"));
    material->set_color("ColorBase", color);
    material->set_float("Smoothness", 0.6F);
    return material;
}

void DrawingTest::draw() {
    step();
    _renderer.draw(_scene);
    _picture = _renderer.read_pixels();
}

Color DrawingTest::color_at(Vec2 world) const {
    const IVec2 pixel{_camera.world_to_screen({world, 0})};
    // Screen points count from the bottom and picture rows from the top: the origin, at height
    // 480, is in row 959 - 480 = 479.
    return _picture.pixel({pixel.x, _picture._size.y - 1 - pixel.y});
}

// Alpha is not compared.
testing::AssertionResult looks_like(Color seen, Color expected) {
    const Color off = seen - expected;
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.02F) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "saw " << seen.r << ' ' << seen.g << ' ' << seen.b;
}

} // namespace tw
