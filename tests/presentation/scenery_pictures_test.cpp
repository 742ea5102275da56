/*
 * Drives the background shuffler and the scrolling rows in a test scene and compares what they
 * leave on nodes and renderers. The shuffler writes its pick into a slot, which the fixture reads
 * back, and places that slot's picture to suit the camera. The clock is moved by hand, since a
 * pick may depend on it.
 */
#include "core/components.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/scenery/picture_backgrounds.h"
#include "presentation/scenery/shuffler.h"
#include "support/scene_test.h"

#include <set>

namespace tw {
namespace {

class ShufflerTest : public SceneTest {
protected:
    ShufflerTest() {
        _components._main_camera = &_scene.root().add<Camera>();
        _components._main_camera->set_orthographic_size(13);
        _slot._graphic_sprite_renderer = &_picture.add<SpriteRenderer>();
    }

    /// The options that a level gets at various times of day.
    std::set<int> choices_for(int level) {
        std::set<int> choices;
        for (int i = 0; i < 60; ++i) {
            _clock.advance(7ms);
            _shuffler.shuffle_game_background_change(static_cast<GameMode>(2), level);
            choices.insert(_slot._last_chosen_option);
        }
        return choices;
    }

    // The order of these members matters: the shuffler takes the components, and the slot refers
    // into the shuffler, so each must be built before what uses it.
    Components _components;
    Node& _picture = _scene.root().create_child("picture", false);
    Shuffler& _shuffler = _scene.root().add<Shuffler>(_components);
    GraphicToOptions& _slot = _shuffler._graphic_to_options_game_background;
};

TEST_F(ShufflerTest, ARememberedLevelAlwaysGetsOnePictureAndAnyOtherGoesByTheClock) {
    _slot._options.resize(6);
    // The third entry serves mode 2, which choices_for passes. Level 5 with seed 7 has to match a
    // draw from Random{12} at all 60 times. Level 25 lies outside 1 to 20, so the clock decides
    // and reaches all six options.
    _slot._master_seeds = {{}, {}, {{._index_min = 1, ._index_max = 20, ._seed = 7, ._options_max = 3}}};
    EXPECT_EQ(choices_for(5), std::set{Random{12}.range(0, 4)});
    EXPECT_EQ(choices_for(25).size(), 6U);
}

TEST_F(ShufflerTest, OnlyAScrollablePositionGrowsWithTheCameraAndTheBandGoesWithItsPicture) {
    auto& band = _scene.root().add<ShapeRenderer>();
    _shuffler._extension_down_background = &band;
    _slot._options = {{._position = {1, 0, 0}}};
    choices_for(0);
    EXPECT_EQ(_picture.local_position().x, 1);
    EXPECT_FLOAT_EQ(_picture.local_scale().x, 1.4275407F);
    EXPECT_FALSE(band.is_enabled());

    _slot._options[0]._scrollable._is_scrollable = true;
    _slot._options[0]._extension_color = colors::red;
    choices_for(0);
    // The x of 1 is expected to grow by the picture's scale twice, to about 2.04; without the flag
    // it stayed at 1.
    EXPECT_FLOAT_EQ(_picture.local_position().x, 1.4275407F * 1.4275407F);
    EXPECT_TRUE(band.is_enabled());

    _shuffler.graphic_to_options_game_background_show(false);
    EXPECT_FALSE(band.is_enabled());
}

using BackgroundAnimationTest = SceneTest;

TEST_F(BackgroundAnimationTest, EachRowKeepsTwoCopiesSideBySideUntilItIsStopped) {
    Node& bottom = _scene.root().create_child("bottom");
    Node& others = _scene.root().create_child("others");
    const ObjectTemplate picture = [](Node& parent) -> Node& { return parent.create_child("picture"); };
    auto& animation = _scene.root().add<BackgroundAnimation>(
        std::array<BackgroundAnimation::Row, 3>{{{picture, &bottom}, {picture, &others}, {picture, &others}}});
    run_for(450s);
    ASSERT_EQ(bottom.child_count(), 2U);
    // The copies stay 2048 apart, at about 1364 and -684.
    EXPECT_NEAR(bottom.child(0).position().x, 340 + 1024, 5);
    EXPECT_NEAR(bottom.child(1).position().x, 340 - 1024, 5);

    animation.animation_stop();
    step();
    // Two rows share the second parent, so this sum covers all three rows.
    EXPECT_EQ(bottom.child_count() + others.child_count(), 0U);
}

} // namespace
} // namespace tw
