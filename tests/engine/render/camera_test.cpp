/*
 * Checks that the camera's conversions between screen and world undo each other and agree with its
 * rays and matrices, in perspective and orthographic views.
 */
#include "engine/render/camera.h"

#include "support/scene_test.h"

namespace tw {
namespace {

using CameraTest = SceneTest;

TEST_F(CameraTest, ScreenPointsRaysAndMatricesAgreeInBothProjections) {
    auto& camera = _scene.root().create_child("camera").add<Camera>();
    camera.node().set_position({1, 2, -20});
    camera.node().set_euler({20, 35, 5});
    // The third number is the depth in front of the camera, which makes the world point unique.
    const Vec3 screen{200, 1500, 12};
    for (const bool is_orthographic : {false, true}) {
        camera.set_orthographic(is_orthographic);
        const Vec3 world = camera.screen_to_world(screen);
        EXPECT_LT(glm::distance(camera.world_to_screen(world), screen), 0.01F);

        const Ray ray = camera.screen_to_ray(screen);
        EXPECT_LT(glm::distance(ray.at(glm::distance(ray._origin, world)), world), 0.001F);

        const Vec4 clip = camera.projection_matrix() * camera.view_matrix() * Vec4{world, 1};
        // Clip coordinates from -1 to 1 are shifted to 0 to 2, then scaled by half of the 1080 by
        // 1920 screen.
        EXPECT_LT(glm::distance((Vec2{clip} / clip.w + 1.0F) * Vec2{540, 960}, Vec2{screen}), 0.01F);
    }
}

TEST_F(CameraTest, TheOrthographicSizeIsHalfTheHeightAndPixelsStartBottomLeft) {
    auto& camera = _scene.root().create_child("camera").add<Camera>();
    camera.set_orthographic(true);
    camera.set_orthographic_size(16);
    // Half the height is 16, so half the width is 16 * 1080 / 1920 = 9.
    EXPECT_EQ(camera.screen_to_world({0, 0, 3}), Vec3(-9, -16, 3));
}

} // namespace
} // namespace tw
