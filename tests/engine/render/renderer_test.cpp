/*
 * Builds small scenes, renders them, and checks single points of the resulting picture, whole
 * pictures byte for byte, or the number of draw calls. Most tests place components with node_at
 * and add_tile, call draw, and then ask color_at about points given in world units. That order
 * matters, because color_at reads the picture last put into _picture, and tests that run a
 * renderer by hand must store its pixels there first. Smaller z is nearer to the viewer, and a
 * plain tile is white, two units wide, on a black background.
 */
#include "engine/render/drawing_test.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"

#include <algorithm>
#include <fstream>

namespace tw {
namespace {

constexpr Color blue{0, 0, 1, 1};

// The rectangle is given by its corner and size, so the corner lies half a side below and left of
// the node. A side of 3 starts at -1.5 and ends at 1.5, which centres the square.
RoundedRect square(float side, Color color) {
    return {._rect = {Vec2{-side / 2}, Vec2{side}}, ._radius = 0.1F, ._color = color};
}

/// One triangle pair of a distance field, two units wide.
class FieldPatch final : public Drawable {
public:
    // The corners run lower left, upper left, upper right, lower right, each with its texture
    // coordinate. The second coordinate grows upwards with y, so texel {1, 1} shows at the upper
    // right.
    void draw(DrawList& list) override {
        list.add_glyph({{{{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}}},
                       *_field);
    }

    // Two by two texels with one byte each. Tests reach in and write to it directly, before or
    // after the patch was first drawn.
    std::shared_ptr<Texture> _field = Texture::distance_field({2, 2});
};

TEST_F(DrawingTest, SortOrderBeatsDepthAndOpaqueMeshesHideWhatIsBehind) {
    // The farthest of the three squares but the only one with a raised sort order, so it has to
    // win at the centre. At x = 0.8 the point is outside its half side of 0.5, and there the
    // nearer blue must cover the cyan.
    node_at({0, 4, 5}).add<ShapeRenderer>(square(1, colors::red), 1);
    node_at({0, 4, 0}).add<ShapeRenderer>(square(2, blue));
    node_at({0, 4, 1}).add<ShapeRenderer>(square(3, colors::cyan));
    add_tile({0, 0, 0}, std::make_shared<Material>());
    // Even sort order 9 must not lift this square over the opaque tile in front of it. At x = 0.6
    // the point is also clear of the small red square, whose half side is 0.25, so pure tile white
    // is expected.
    node_at({0, 0, 1}).add<ShapeRenderer>(square(3, blue), 9);
    node_at({0, 0, -1}).add<ShapeRenderer>(square(0.5F, colors::red.with_alpha(0.5F)));
    draw();
    EXPECT_TRUE(looks_like(color_at({0, 4}), colors::red));
    EXPECT_TRUE(looks_like(color_at({0.8F, 4}), blue));
    EXPECT_TRUE(looks_like(color_at({0.6F, 0}), colors::white));
    // Half-clear red over white keeps red at 1 and halves the other two channels.
    EXPECT_TRUE(looks_like(color_at({0, 0}), {1, 0.5F, 0.5F}));
}

TEST_F(DrawingTest, LightsShapeABevel) {
    add_tile({0, 0, 0}, lit({0.5F, 0.5F, 0.5F}));
    draw();
    // Both points lie just inside the tile's edges at 1 and -1, where the bevel turns the surface
    // up or down. Equal brightness would mean that the slope has no effect on the lighting.
    EXPECT_GT(color_at({0, 0.93F}).r, color_at({0, -0.93F}).r + 0.1F);

    const Color before = color_at({0, 0});
    node_at({0, 0, -1}).add<Light>(Light::Kind::point, colors::red);
    draw();
    EXPECT_GT(color_at({0, 0}).r, before.r + 0.2F);
    // A purely red light may not touch green at all, hence the exact comparison.
    EXPECT_EQ(color_at({0, 0}).g, before.g);
}

TEST_F(DrawingTest, OnlyGlowingMaterialsBloomAndTheCameraCanSwitchThatOff) {
    const auto glowing = std::make_shared<Material>();
    glowing->set_glow(1);
    add_tile({0, 3, 0}, glowing);
    add_tile({0, -3, 0}, std::make_shared<Material>());
    draw();
    // The tile ends at x = 1, so any light at 1.08 has spilled over its edge.
    EXPECT_GT(color_at({1.08F, 3}).r, 0.1F);
    EXPECT_TRUE(looks_like(color_at({1.08F, -3}), colors::black));

    _camera.set_bloom_intensity(0);
    draw();
    EXPECT_TRUE(looks_like(color_at({1.08F, 3}), colors::black));
}

TEST_F(DrawingTest, EdgesOfMeshesAreSmoothWithAndWithoutMultisampling) {
    // Turned by 20 degrees, the edges cross the pixel rows at a slant, so hard edges would show as
    // steps without greys.
    add_tile({0, 0, 0}, std::make_shared<Material>()).node().set_euler({0, 0, 20});
    for (const auto smoothing : {Renderer::Smoothing::automatic, Renderer::Smoothing::multisampled}) {
        Renderer renderer{smoothing};
        renderer.draw(_scene);
        const std::vector<std::uint8_t> bytes = renderer.read_pixels()._bytes;
        // White on black gives a grey pixel three equal colour bytes, so dividing by three turns
        // bytes into pixels. The lower bound proves that the edges are blended, and the upper one
        // that the blended band stays thin.
        const auto greys = std::ranges::count_if(bytes, [](int byte) { return byte > 30 && byte < 225; }) / 3;
        EXPECT_GT(greys, 200);
        EXPECT_LT(greys, 1200);
    }
}

TEST_F(DrawingTest, ABoardOfTilesCellsAndFacesTakesAHandfulOfCalls) {
    const std::array materials{lit(colors::red), lit(blue)};
    for (int i = 0; i < 36; ++i) {
        // Six columns and six rows, from -3.5 to 3.5 in steps of 1.4. For i = 7 both the remainder
        // and the quotient are 1, which gives {-2.1, -2.1}.
        const Vec3 place{1.4F * (i % 6) - 3.5F, 1.4F * (i / 6) - 3.5F, 0};
        // Each tile gets its own clone, so tiles can share a call only if materials are matched by
        // content and not by identity.
        add_tile(place, materials[i % 2]->clone()).node().set_local_scale(Vec3{0.6F});
        node_at(place + Vec3{0, 0, 1}).add<ShapeRenderer>(square(1.3F, colors::white));
        node_at(place - Vec3{0, 0, 1}).add<Text>(std::to_string(i), TextFormat{._font_size = 0.6F});
    }
    draw();
    // There are 108 things on the board, three for each of the 36 places.
    EXPECT_LE(_renderer.draw_call_count(), 7);
}

TEST_F(DrawingTest, ASlicedPictureIsUprightKeepsItsRimAndStaysSharpAsItGrows) {
    const TemporaryFolder folder;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the sprite is loaded.
    std::ofstream{folder.path() / "a.svg"}
        << R"(<svg width="12" height="12" data-border="0 0 0 6" data-pixels-per-unit="60">
        <rect width="12" height="12" fill="#00f"/><rect width="12" height="4" fill="#f00"/></svg>)";
    auto& picture = node_at({0, 0, 0}).add<SpriteRenderer>(Assets{ContentFolders{{folder.path()}}}.sprite("a.svg"));
    draw();
    picture.set_size({0.2F, 0.4F});
    // The picture now spans 0.4 * 30 = 12 units, from y = -6 to 6. The red rim keeps its 4 pixels,
    // 4 / 60 * 30 = 2 units, and so ends at y = 4. Plain stretching would put that edge at y = 2.
    picture.node().set_local_scale(Vec3{30});
    draw();
    EXPECT_TRUE(looks_like(color_at({0, 4.03F}), colors::red));
    EXPECT_TRUE(looks_like(color_at({0, 3.97F}), blue));
}

TEST_F(DrawingTest, APictureDrawnOnceIsReadBackTheSameFromTheCache) {
    const TemporaryFolder folder;
    std::ofstream{folder.path() / "a.svg"} << R"(<svg width="40" height="20" data-pixels-per-unit="10">
        <circle cx="20" cy="10" r="9" fill="#f80" opacity="0.7"/></svg>)";
    node_at({0, 0, 0}).add<SpriteRenderer>(Assets{ContentFolders{{folder.path()}}}.sprite("a.svg"));
    const std::filesystem::path cache = folder.path() / "cache";
    // The renderer ends with each call, so the next one starts with nothing but the cache folder.
    const auto draw_anew = [&] {
        step();
        Renderer renderer{Renderer::Smoothing::automatic, cache};
        renderer.draw(_scene);
        return renderer.read_pixels();
    };
    const Bitmap drawn = draw_anew();
    const std::filesystem::directory_entry entry{*std::filesystem::directory_iterator(cache)};
    const auto long_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Backdated by an hour, so that a refreshed time shows that the second draw used the entry.
    std::filesystem::last_write_time(entry.path(), long_ago);

    EXPECT_TRUE(draw_anew()._bytes == drawn._bytes);
    EXPECT_GT(std::filesystem::last_write_time(entry.path()), long_ago);
    _picture = drawn;
    // The fill #f80 is about {1, 0.53, 0}, and at opacity 0.7 over black that gives {0.7, 0.37,
    // 0}.
    EXPECT_TRUE(looks_like(color_at({0, 0}), {0.7F, 0.37F, 0}));
}

TEST_F(DrawingTest, TheFirstFramesLookTheSameThoughTheyLeaveCompilesForLater) {
    const TemporaryFolder folder;
    // The raw string needs its own delimiter, because the fill value contains a closing bracket
    // followed by a quote, which would end a plain one.
    std::ofstream{folder.path() / "a.svg"} << R"svg(<svg width="40" height="40" data-pixels-per-unit="8">
        <linearGradient id="g"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
        <rect width="40" height="40" rx="6" fill="url(#g)" opacity="0.8"/></svg>)svg";
    node_at({-2, 3, 0}).add<ShapeRenderer>(square(5, colors::cyan));
    node_at({2, -2, 0}).add<SpriteRenderer>(Assets{ContentFolders{{folder.path()}}}.sprite("a.svg"));
    node_at({0, 0, -1}).add<FieldPatch>()._field->write({0, 0}, {2, 2}, std::array<std::uint8_t, 4>{0, 160, 255, 90});
    draw();
    const Bitmap first = _picture;
    for (int frame = 0; frame < 3; ++frame) {
        // Nothing in the scene moves, so it is marked as changed by hand to ask for another frame
        // of the same content.
        _scene.mark_changed();
        draw();
    }
    EXPECT_TRUE(_picture._bytes == first._bytes);
}

TEST_F(DrawingTest, WhatPicturesAsOpaqueAsTheirMaterialsHideIsLeftOutAndNothingElseChanges) {
    const TemporaryFolder folder;
    // Clear above, a half-clear band, then opaque below.
    std::ofstream{folder.path() / "ridge.svg"} << R"(<svg width="60" height="60" data-pixels-per-unit="10">
        <rect y="20" width="60" height="10" fill="#f00" fill-opacity="0.5"/>
        <rect y="30" width="60" height="30" fill="#00f"/></svg>)";
    const auto ridge = Assets{ContentFolders{{folder.path()}}}.sprite("ridge.svg");
    std::vector<std::shared_ptr<Material>> covers;
    int things = 0;
    // Takes part in the call count as one call per thing. The ridge is 6 units wide at scale 1 and
    // opaque from its node's height down to 3 units below it.
    const auto add = [&](Vec3 position, float scale, int sort_order, std::shared_ptr<Material> material) {
        // Each has a material of its own, so that nothing is batched.
        material->set_float("Thing", static_cast<float>(++things));
        auto& sprite = node_at(position).add<SpriteRenderer>(ridge, sort_order);
        sprite.set_material(std::move(material));
        sprite.node().set_local_scale(Vec3{scale});
    };
    // The lambda returns a copy of the pointer, so covers keeps its share of the material when add
    // moves its argument away, and the flag can be switched later.
    const auto cover = [&] { return covers.emplace_back(std::make_shared<Material>(nullptr, Blend::alpha)); };
    add({0, -2, 1}, 1, 1, cover());
    add({0, -0.5F, 2}, 1, 1, cover());
    // At scale 0.3 it spans y from -4.4 to -2.6, inside the nearest cover's opaque part from -5 to
    // -2. It is the one thing that may be left out.
    add({0, -3.5F, 3}, 0.3F, 1, std::make_shared<Material>(nullptr, Blend::alpha));
    auto glowing = std::make_shared<Material>(nullptr, Blend::alpha);
    glowing->set_glow(1);
    // Also wholly behind the nearest cover, but it glows and must still be drawn.
    add({2.2F, -3.5F, 3}, 0.1F, 1, glowing);
    // Drawn earlier for its sort order, yet nearer than the tile, which in turn lies before the covers.
    add({-2, -3.5F, 0}, 0.2F, 0, std::make_shared<Material>(nullptr, Blend::alpha));
    add_tile({-2, -3.5F, 0.5F}, std::make_shared<Material>());

    const auto draw_settled = [&](bool is_as_opaque_as_picture) {
        for (const auto& material : covers) {
            material->set_as_opaque_as_picture(is_as_opaque_as_picture);
        }
        // The first frame draws the pictures, and only then is it known where they are opaque.
        for (int frame = 0; frame < 2; ++frame) {
            _scene.mark_changed();
            draw();
        }
        // The pair holds a copy of the picture, so the next run does not overwrite it.
        return std::pair{_picture, _renderer.draw_call_count()};
    };
    const auto [whole, whole_calls] = draw_settled(false);
    const auto [left_out, left_out_calls] = draw_settled(true);
    EXPECT_TRUE(left_out._bytes == whole._bytes);
    EXPECT_EQ(left_out_calls, whole_calls - 1) << "the small one that lies wholly behind the nearest cover";
    EXPECT_TRUE(looks_like(color_at({0, -3.5F}), blue));
    EXPECT_TRUE(looks_like(color_at({-2, -3.8F}), blue)) << "the small one over the tile";
}

TEST_F(DrawingTest, AWriteToADistanceFieldReachesTheScreen) {
    auto& patch = node_at({0, 0, 0}).add<FieldPatch>();
    draw();
    // Only the upper right texel is written, after the field has already been drawn once. The
    // point 0.8 maps to (0.8 + 1) / 2 = 0.9, within that texel, while its neighbour below must
    // stay black.
    patch._field->write({1, 1}, {1, 1}, std::array<std::uint8_t, 1>{255});
    draw();
    EXPECT_TRUE(looks_like(color_at({0.8F, 0.8F}), colors::white));
    EXPECT_TRUE(looks_like(color_at({0.8F, -0.8F}), colors::black));
}

TEST_F(DrawingTest, TheViewportCanBeOffset) {
    _scene.set_screen({{300, 960}});
    add_tile({0, 0, 0}, std::make_shared<Material>());
    // The middle of the viewport falls at 120 + 300 / 2 = 270 pixels, and the tile's edge must
    // still be found one unit to the right of the origin.
    _renderer.draw(_scene, {120, 0});
    _picture = _renderer.read_pixels();
    EXPECT_TRUE(looks_like(color_at({0.9F, 0}), colors::white));
    EXPECT_TRUE(looks_like(color_at({1.1F, 0}), colors::black));
}

TEST_F(DrawingTest, ABrokenShaderIsNamedOnceAndTheRestIsDrawn) {
    add_tile({0, 3, 0}, std::make_shared<Material>(std::make_shared<Shader>("broken.glsl", "void main() { oops }")));
    add_tile({0, 0, 0}, std::make_shared<Material>());
    draw();
    // The second draw meets the same broken shader again and must not log it again.
    draw();
    EXPECT_TRUE(_log.contains("broken.glsl"));
    EXPECT_EQ(_log.take_errors().size(), 1U);
    EXPECT_TRUE(looks_like(color_at({0, 0}), colors::white));
}

} // namespace
} // namespace tw
