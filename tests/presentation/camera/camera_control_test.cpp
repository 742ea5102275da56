/*
 * Checks where a fitted rectangle ends up on the screen. A CameraFit gives the rectangle's top and
 * size in the world, the bands to keep free, and how to share spare height; the control turns it
 * into a camera placement, and on_screen() projects the rectangle back into pixels for comparison.
 * The features must be set before init(), as they choose between perspective and orthographic
 * view.
 */
#include "presentation/camera/camera_control.h"

#include "core/components.h"
#include "core/features/features.h"
#include "engine/render/camera.h"
#include "support/scene_test.h"

#include <cmath>

namespace tw {
namespace {

class CameraControlTest : public SceneTest {
protected:
    void init(const Features& features) {
        _features = features;
        _control.init();
    }

    /// Where the fit's rectangle lies on the screen.
    [[nodiscard]] Rect on_screen(const CameraFit& fit) const {
        // The rectangle is centred on x = 0 in the plane z = 0. Its lower left corner gives the
        // smaller screen coordinates, since the expected pixels count upwards from the bottom.
        const Vec2 low{_camera.world_to_screen({-fit._size.x / 2.0F, fit._top - fit._size.y, 0.0F})};
        const Vec2 high{_camera.world_to_screen({fit._size.x / 2.0F, fit._top, 0.0F})};
        return {low, high - low};
    }

    Features _features;
    Camera& _camera = _scene.root().create_child("Camera").add<Camera>();
    Components _components{._main_camera = &_camera, ._features = &_features};
    CameraControl& _control = _scene.root().add<CameraControl>(_components);
};

TEST_F(CameraControlTest, BothFitsFillWhatTheBandsLeaveFree) {
    // The screen is 1080 by 1920. In the second case the bands leave 1600 pixels; the square fills
    // the width and takes 1080 of them, and half of the spare 520 puts its lower edge at 120 + 260
    // = 380. In the last case height is the limit: 1500 pixels for 10 units make the 4 units 600
    // wide.
    const std::vector<std::pair<CameraFit, Rect>> cases{
        {{3.0F, {10, 10}, 0.0F, 0.0F, 0.0F}, {{0, 840}, {1080, 1080}}},
        {{3.0F, {10, 10}, 200.0F, 120.0F, 0.5F}, {{0, 380}, {1080, 1080}}},
        {{3.0F, {10, 10}, 200.0F, 120.0F, 1.0F}, {{0, 120}, {1080, 1080}}},
        {{-2.0F, {4, 10}, 300.0F, 120.0F, 0.5F}, {{240, 120}, {600, 1500}}},
    };
    init({Feature::feature_camera_perspective});
    for (const auto& [fit, expected] : cases) {
        _control.fit_perspective(fit);
        EXPECT_TRUE(is_near(on_screen(fit), expected));
    }
    init({Feature::feature_camera_orthographic});
    for (const auto& [fit, expected] : cases) {
        // The perspective fit moves the camera itself, whereas this one returns a view that the
        // caller has to apply.
        const OrthographicFit view =
            _control.fit_orthographic_from_rect(fit, {0.0F, fit._top - fit._size.y / 2.0F, -5.0F});
        _camera.set_orthographic_size(view._orthographic_size);
        _camera.node().set_position(view._center);
        EXPECT_TRUE(is_near(on_screen(fit), expected));
    }
}

TEST_F(CameraControlTest, ALittleSpareHeightIsLeftAtTheBottom) {
    init({Feature::feature_camera_perspective});
    // Filling the width makes the rectangle 1890 pixels high. An even split of the spare 30 would
    // leave 15 above it, but its top is expected at the screen's edge.
    const CameraFit fit{._size = {10.0F, 17.5F}, ._align_vertical_from_top = 0.5F};
    _control.fit_perspective(fit);
    EXPECT_NEAR(on_screen(fit).max().y, 1920.0F, 0.1F);
}

TEST_F(CameraControlTest, AResizedWindowIsFittedAgain) {
    init({Feature::feature_camera_perspective});
    const CameraFit fit{._size = {10.0F, 10.0F}, ._reserved_top = 216.0F};
    _control.fit_perspective(fit);
    // No new fit is asked for. Bands scale with the width, so 216 becomes 108 at half of it, and
    // 1170 - 108 - 540 = 522.
    _scene.set_screen({._size = {540, 1170}});

    EXPECT_TRUE(is_near(on_screen(fit), {{0, 522}, {540, 540}}));
    EXPECT_NEAR(_camera.visible_size(1.0F).x, 2.0F * std::tan(21.0F * pi / 180.0F), 1e-4F);
}

TEST_F(CameraControlTest, BandsThatCoverTheScreenLeaveTheCameraSomewhere) {
    init({Feature::feature_camera_perspective});
    // The two bands first cover the height exactly and then overlap, so the free height is zero
    // and then negative.
    for (const float band : {960.0F, 1500.0F}) {
        const CameraFit fit{._size = {10.0F, 10.0F}, ._reserved_top = band, ._reserved_bottom = band};
        _control.fit_perspective(fit);
        EXPECT_TRUE(std::isfinite(_camera.node().position().y));
        EXPECT_LT(_camera.node().position().z, 0.0F);
        EXPECT_GT(_control.fit_orthographic_from_rect(fit, {})._orthographic_size, 0.0F);
    }
}

TEST_F(CameraControlTest, TheOrthographicSwitchWins) {
    init({Feature::feature_camera_perspective, Feature::feature_camera_orthographic});
    EXPECT_TRUE(_camera.is_orthographic());
    EXPECT_EQ(_camera.orthographic_size(), 13.0F);
}

} // namespace
} // namespace tw
