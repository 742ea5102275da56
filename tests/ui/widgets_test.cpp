/*
 * Exercises single widgets through the pointer, the virtual clock or direct calls, and checks what
 * a player would see or what the widget reports. Each test builds its own nodes on the canvas and
 * fills in the parts that the widget works on. Widgets that need shared services get them through
 * the components, which are filled in before the widget is added.
 */
#include "core/components.h"
#include "core/input/touch_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "support/canvas_test.h"
#include "ui/widgets/button_events.h"
#include "ui/widgets/button_with_children.h"
#include "ui/widgets/buttons_bar_top_slide_control.h"
#include "ui/widgets/link_watcher_on_text.h"
#include "ui/widgets/strength_slider_control.h"

namespace tw {
namespace {

class WidgetsTest : public CanvasTest {
protected:
    Components _components;
};

TEST_F(WidgetsTest, AButtonGivesItsDimmedChildrenTheirAlphasBack) {
    auto& button = box({}).add<ButtonWithChildren>();
    Image& icon = create_image(button.node(), "icon", {}, {}, colors::white.with_alpha(0.8F));
    button.add_child_image(icon, 0.3F);
    button.set_interactable(false);
    step();
    // Disabling twice is the point of the test. If the button noted the alpha at each call, it
    // would now remember the dimmed 0.3 and give that back instead of 0.8.
    button.set_interactable(false);
    EXPECT_EQ(icon.color().a, 0.3F);
    button.set_interactable(true);
    EXPECT_EQ(icon.color().a, 0.8F);
}

TEST_F(WidgetsTest, SlidingOntoAButtonCountsAsPressingItButHoveringDoesNot) {
    Node& node = box({{0, 0}, {100, 100}});
    node.add<HitArea>();
    int presses = 0;
    node.add<ButtonEvents>()._action_touch_down.connect([&] { ++presses; });
    // The pointer is inside the button but not pressed, so nothing may be counted.
    move({50, 50});
    EXPECT_EQ(presses, 0);
    // The press begins outside the button and slides onto it, which counts once. Letting go there
    // must not count again.
    drag({500, 50}, {50, 50});
    up({50, 50});
    EXPECT_EQ(presses, 1);
    // A tap outside adds nothing and a tap inside adds one, hence two in all.
    tap({500, 50});
    tap({50, 50});
    EXPECT_EQ(presses, 2);
}

TEST_F(WidgetsTest, TheTopBarHidesAfterAWaitAndAgainAfterItWasCalledBack) {
    Image& opener = box({}).add<Image>();
    const ButtonsBarTopSlideDefinition parts{._is_auto_hide = true,
                                             ._rect_transform = &rect_of(box({})),
                                             ._buttons_blocker = &box({}),
                                             ._button_open_full = &opener.node(),
                                             ._button_open_full_image = &opener,
                                             ._image_transition_below = &box({}).add<Image>(),
                                             ._position_little = {0, 100}};
    auto& slide = box({}).add<ButtonsBarTopSlideControl>(_components, parts);
    // The second round starts from the call that brings the bar back, and shows that the wait
    // begins anew.
    for (int round = 0; round < 2; ++round) {
        // After 3.5 seconds the bar must still be fully out, and after 6 it must have finished
        // moving to its little position. The wait and the slide have to fit between the two, and
        // in the second round the slide back must also be over within the first 3.5 seconds.
        run_for(3.5s);
        EXPECT_EQ(parts._rect_transform->anchored_position().y, 0.0F);
        EXPECT_FALSE(parts._buttons_blocker->is_active() || opener.node().is_active());
        run_for(2.5s);
        EXPECT_EQ(parts._rect_transform->anchored_position().y, 100.0F);
        // The blocker and the opener are active only while the bar is away.
        EXPECT_TRUE(parts._buttons_blocker->is_active() && opener.node().is_active());
        slide.from_little_to_large();
    }
}

TEST_F(WidgetsTest, AStrengthRoundsDownAndReportsOnlyANewPercentage) {
    auto& strength = box({}).add<StrengthSliderControl>();
    strength._strength_slider = &box({}).add<Slider>();
    strength._strength_slider_image = &box({}).add<Image>();
    strength._strength_text = &box({}).add<Text>();
    EXPECT_TRUE(strength.update(0.999F));
    EXPECT_EQ(strength._strength_text->text(), "99 %");
    // 0.999 and 0.995 both round down to 99 %, so the second update reports no change. The slider
    // still takes the exact value.
    EXPECT_FALSE(strength.update(0.995F));
    EXPECT_EQ(strength._strength_slider->value(), 0.995F);
}

TEST_F(WidgetsTest, OnlyATouchOnALinkIsReported) {
    Camera& camera = _scene.root().create_child("camera").add<Camera>();
    // The camera is set before the touch controller and the link watcher are given the components.
    _components._main_camera = &camera;
    _components._touch_controller = &_scene.root().add<TouchController>(_components);
    Node& story = _scene.root().create_child("story");
    story.set_position({0, 0, 10});
    story.set_local_scale({4, 4, 1});
    story.add<BoxCollider>();
    auto& text =
        story.add<Text>("the <link=\"7\">fox</link> ran", TextFormat{._font_size = 0.15F, ._is_wrapping = false});
    std::string touched;
    story.add<LinkWatcherOnText>(_components, text)._on_link_touched.connect([&](const std::string& id) {
        // Appending rather than assigning makes a double report show up as "77".
        touched += id;
    });

    // This point lies to the left of the story's origin, on the same plane but off the link. Going
    // through the camera turns it into the screen position that a tap needs.
    tap(Vec2{camera.world_to_screen({-1.3F, 0, 10})});
    EXPECT_EQ(touched, "");
    tap({540, 960});
    EXPECT_EQ(touched, "7");
}

} // namespace
} // namespace tw
