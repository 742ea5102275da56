/*
 * Checks the moving background behind the board: double taps and drags that set its speed, its
 * brightness in a level and in the menu, and the replacing of one background by another. The
 * fixture opens a level and takes the last layer of the current background as the one to measure.
 * Speeds are read from the animation controller, which carries the saved speed over from one
 * background to the next.
 */
#include "engine/render/bitmap.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "play/game_test.h"
#include "presentation/scenery/game_background_animation.h"
#include "presentation/scenery/game_background_animation_controller.h"
#include "presentation/scenery/game_background_controller.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tw {
namespace {

/// Below the board, where only scenery is.
constexpr Vec2 open_ground{100, 900};

class SceneryTest : public GameTest {
protected:
    void SetUp() override {
        launch("numbers");
        press("main/play_0");
        close_popups();
    }

    [[nodiscard]] GameBackgroundController& scenery() const { return *components()._game_background_controller; }
    [[nodiscard]] GameBackgroundAnimation& background() const { return *scenery().animations().current(); }
    [[nodiscard]] SpriteRenderer& nearest() const { return *background().layers().back()._layer_sprite_renderer; }
    [[nodiscard]] float speed() const { return scenery().animations().saved_speed(); }

    /// As the shader works it out.
    [[nodiscard]] float scrolled() const {
        const Material& material = *nearest().material();
        // Position is offset plus speed times shader time, so a change of speed alone would move
        // the picture at once. The offset has to change with it: going from speed 1 to 0 at time
        // 20 needs 20 more.
        return material.get_float("_Offset") + material.get_float("Speed") * shader_time(scenery().scene());
    }

    void tap_twice(Seconds apart) const {
        driver().tap(open_ground);
        driver().wait(apart);
        driver().tap(open_ground);
        driver().step();
    }
};

TEST_F(SceneryTest, DoubleTapsStepThroughThePresetSpeedsWithoutAJump) {
    // Lets shader time build up. Near time zero a jump would be too small to notice.
    driver().wait(20s);
    // The presets alternate between standing still and moving, with the direction reversed on each
    // new start.
    for (const float expected : {0.0F, 1.0F, 0.0F, -1.0F, 0.0F}) {
        const float before = scrolled();
        tap_twice(0.1s);
        EXPECT_EQ(speed(), expected);
        // The remainder measures the distance to the nearest whole image width, since a shift by a
        // full width looks the same. The tolerance leaves room for the scrolling between the two
        // readings.
        EXPECT_NEAR(std::remainder(scrolled() - before, GameBackgroundAnimation::image_width), 0, 0.06F);
    }
    // Two taps this far apart are no double tap, so the speed stays where the loop left it.
    tap_twice(2s);
    EXPECT_EQ(speed(), 0);
}

TEST_F(SceneryTest, ADragSetsASpeedThatTheNextBackgroundKeeps) {
    EXPECT_EQ(background().normalized_speed_change_to_speed({0.5F, 0}).x, 1.0625F);
    driver().drag(open_ground, open_ground + Vec2{300, 0});
    driver().step();
    const float dragged = speed();
    EXPECT_GT(dragged, 1.5F);

    scenery().refresh(true);
    // The new background reckons from the dragged speed: a change of 0.5 adds 0.25 to it, so a
    // drag to 2 would give 2.25 here.
    EXPECT_FLOAT_EQ(background().normalized_speed_change_to_speed({0.5F, 0}).x, dragged + 0.25F);
}

TEST_F(SceneryTest, ADragThatEndsWhereItBeganDoesNotStopTheNextBackground) {
    GameBackgroundAnimationController& animations = scenery().animations();
    animations.animation_speed_update({0.5F, 0});
    // The drag comes back almost to its start. What is saved must be the speed from the first
    // update, not the near standstill of the last.
    animations.animation_speed_update({0.004F, 0});
    animations.animation_speed_save_current();
    EXPECT_EQ(speed(), 1.0625F);
}

TEST_F(SceneryTest, ItIsPalerBehindALevelThanBehindTheMenu) {
    // The strongest channel serves as the measure of brightness, whatever the tint. The two limits
    // leave a gap between them, so a small difference is not enough.
    const auto brightest = [](Color color) { return std::max({color.r, color.g, color.b}); };
    EXPECT_GT(brightest(nearest().color()), 0.8F);
    press("game/menu");
    EXPECT_LT(brightest(nearest().color()), 0.75F);
}

TEST_F(SceneryTest, EveryBackgroundDrawsAndRefreshingLeavesNothingBehind) {
    // Counted before the first refresh. An old background that stayed in the scene would raise the
    // number at the end.
    const std::size_t nodes = scenery().scene().node_count();
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        scenery().refresh(i % 2 == 0);
        driver().step();
        // The insertion succeeds just for a name not seen before, so the costly picture is taken
        // once for each background.
        if (seen.insert(background().node().name()).second) {
            EXPECT_GT(driver().shot().pixel({5, 955}).g, 0.2F);
        }
    }
    EXPECT_GE(seen.size(), 4U);
    EXPECT_EQ(scenery().scene().node_count(), nodes);
}

} // namespace
} // namespace tw
