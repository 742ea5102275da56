/*
 * Drives touch, back key, action maps and screen metrics through a scene and reads the results
 * back. The fixture wires a camera, a touch controller and a key handler into one Components, and
 * the tests then add touchable nodes, buttons or action maps. Events enter through the scene's
 * Input system, and what they cause ends up in a shared text or in the count of quits. Since those
 * accumulate during a test, many checks cover all events so far, unless std::exchange has emptied
 * the text in between.
 */
#include "core/components.h"
#include "core/input/button_attached_to_hw_back.h"
#include "core/input/keys_events.h"
#include "core/input/screen_info.h"
#include "core/input/touch_controller.h"
#include "core/input/touchable_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/hit_area.h"
#include "platform/application.h"
#include "support/canvas_test.h"

namespace tw {
namespace {

// The centre of a 1080 by 1920 screen, the size of the box in TheInterfaceHidesTheScene.
constexpr Vec2 middle{540, 960};
constexpr Vec2 corner{10, 10};

/// Writes "+name" for a touch and "-name" for its end.
class Recorder final : public Component, public TouchableObject {
public:
    Recorder(std::string& record, bool is_blocking) : _record(record), _is_blocking(is_blocking) {}

    void OnTouchDown() override { _record += "+" + node().name(); }
    void OnTouchUp() override { _record += "-" + node().name(); }
    [[nodiscard]] bool is_blocking_input() const override { return _is_blocking; }

private:
    // Refers to the fixture's text, which all recorders of a test share, so it shows the order of
    // calls across nodes as well as within one.
    std::string& _record;
    bool _is_blocking;
};

class QuitCounter final : public Application {
public:
    [[nodiscard]] const ApplicationInfo& info() const override { return _info; }
    void quit() override { ++_quits; }
    void open_link(const std::string& /*link*/) override {}

    ApplicationInfo _info;
    int _quits = 0;
};

class InputTest : public CanvasTest {
protected:
    // The members declared below are built before this body runs, so _components and _application
    // can already be handed out by reference.
    InputTest() {
        _components._main_camera = &_scene.root().create_child("camera").add<Camera>();
        _components._touch_controller = &_scene.root().add<TouchController>(_components);
        _components._keys_events = &_scene.root().add<KeysEvents>(_application);
    }

    // The distance becomes the z coordinate while the camera stays where it was created, so a
    // smaller number means nearer.
    Node& touchable(std::string name, float distance, bool is_blocking) {
        Node& node = _scene.root().create_child(std::move(name));
        node.set_position({0, 0, distance});
        node.add<BoxCollider>();
        node.add<Recorder>(_record, is_blocking);
        return node;
    }

    // The click handler copies the name, because it runs long after the parameter is gone.
    // Handlers connected later by a test run in addition to this one.
    Button& attached_button(std::string name) {
        auto& button = box({}).add<Button>();
        button._on_click.connect([this, name] { _record += name; });
        button.node().add<ButtonAttachedToHWBack>(_components, button);
        return button;
    }

    void back() { send(KeyInput{Key::escape}); }

    Components _components;
    QuitCounter _application;
    std::string _record;
};

// The tile at 5 takes the touch from the blocker at 7, yet "far" at 9 still hears it, because an
// object that does not block is cut off by no blocker in front of it. The exception is
// "displaced", which shares the tile's distance and hears nothing, so distances in a test should
// differ unless that case is meant. Calls come in order of distance.
TEST_F(InputTest, ATouchReachesTheNearestBlockerAndEverythingThatDoesNotBlock) {
    touchable("far", 9, false);
    touchable("hidden", 7, true);
    touchable("displaced", 5, false);
    touchable("tile", 5, true);
    touchable("near", 3, false);
    down(middle);
    // A touch belongs to the objects it began on: moving away does not end it, and the release in
    // the corner still reaches all three. The second release finds no touch left and adds nothing.
    move(corner);
    EXPECT_EQ(_record, "+near+tile+far");
    EXPECT_EQ(_components._touch_controller->get_pointer_position(), corner);
    up(corner);
    up(corner);
    EXPECT_EQ(_record, "+near+tile+far-near-tile-far");
}

TEST_F(InputTest, EachEventCountsWithItsOwnEdgeAndPlace) {
    Node& tile = touchable("tile", 5, true);
    // The press is only pushed, so it waits and is handled in the same frame as the release sent
    // next. Looking only at the pointer's final state would lose both.
    _scene.system<Input>().push(PointerInput{PointerEdge::down, middle, PointerDevice::touch});
    send(PointerInput{PointerEdge::up, corner, PointerDevice::touch});
    EXPECT_EQ(std::exchange(_record, {}), "+tile-tile") << "within one frame";

    down(middle);
    // A second press without a release first ends the open touch and then begins a new one, which
    // gives "-tile+tile" after the first "+tile".
    down(middle);
    EXPECT_EQ(std::exchange(_record, {}), "+tile-tile+tile") << "the release was lost";

    // The touched node is gone before its release arrives, so the controller must not call into
    // it.
    tile.destroy();
    step();
    up(middle);
    EXPECT_EQ(_record, "");
}

TEST_F(InputTest, TheInterfaceHidesTheScene) {
    touchable("tile", 5, true);
    box({{0, 0}, {1080, 1920}}).add<HitArea>();
    tap(middle);
    EXPECT_EQ(_record, "");
}

// The second press comes 1.6 s after the first and is too late, the third comes 1.3 s after the
// second and quits. With the date set back an hour, a difference of dates would be negative at the
// second press and pass for a quick one, so the interval has to come from elsewhere.
TEST_F(InputTest, TwoQuickBackPressesQuitWhateverTheDateDoes) {
    back();
    run_for(1.6s);
    _clock.set_utc_now(_clock.utc_now() - 1h);
    back();
    EXPECT_EQ(_application._quits, 0);
    run_for(1.3s);
    back();
    EXPECT_EQ(_application._quits, 1);
}

// The first press clicks both buttons, which gives "ab", and the added handler then switches the
// first one off. The second button, no longer interactable, does not click but still uses up the
// next two presses. They do not count towards quitting either: once it is inactive too, two
// further presses are needed.
TEST_F(InputTest, AttachedButtonsTakeTheBackKeyEvenWhenTheyDecline) {
    Button& first = attached_button("a");
    Button& second = attached_button("b");
    first._on_click.connect([&] { first.node().set_active(false); });
    back();
    second.set_interactable(false);
    back();
    back();
    EXPECT_EQ(_record, "ab");

    second.node().set_active(false);
    back();
    EXPECT_EQ(_application._quits, 0);
    back();
    EXPECT_EQ(_application._quits, 1);
}

// Notes one letter per call, "d" and "u" for the two edges of a touch and "e" for the back key.
// Positions are left out because they would blur the pattern.
struct ActionCounter final : InfrastructureInputActions::ITouchActions, InfrastructureInputActions::IGlobalActions {
    void OnPosition(const ActionContext& /*context*/) override {}
    void OnTouched(const ActionContext& context) override { _heard += context._is_release ? "u" : "d"; }
    void OnEsc(const ActionContext& /*context*/) override { _heard += "e"; }

    std::string _heard;
};

TEST_F(InputTest, OnlyTheLatestReceiverOfAnEnabledMapHearsTheAdmittedControls) {
    InfrastructureInputActions actions{_scene.system<Input>()};
    ActionCounter first;
    ActionCounter second;
    // Sends a mouse click and then the back key, and empties the text so that each check starts
    // afresh.
    const auto heard = [&] {
        for (const PointerEdge edge : {PointerEdge::down, PointerEdge::up}) {
            send(PointerInput{._edge = edge, ._position = middle, ._device = PointerDevice::mouse});
        }
        back();
        return std::exchange(second._heard, {});
    };
    actions.Touch().SetCallbacks(&first);
    actions.Touch().SetCallbacks(&second);
    actions.Global().SetCallbacks(&second);

    actions.Touch().Enable();
    // Each edge calls OnTouched twice, hence "dd" and "uu". The "e" is missing because only the
    // Touch map is enabled so far.
    EXPECT_EQ(heard(), "dduu");
    actions.Enable();
    // The click comes from a mouse, which is not among the listed devices, so only the key passes.
    // The mask set next does the reverse: it admits the bindings of one action and leaves the key
    // out.
    actions.asset()._filter = {._devices = std::vector{InputDevice::touchscreen, InputDevice::keyboard}};
    EXPECT_EQ(heard(), "e");
    actions.asset()._filter = {._binding_mask = InputBinding{._action = "Touched"}};
    EXPECT_EQ(heard(), "dduu");
    actions.asset()._filter = {};
    actions.Touch().SetCallbacks(nullptr);
    EXPECT_EQ(heard(), "e");
    EXPECT_EQ(first._heard, "");
}

TEST_F(InputTest, AnAssetFindsItsOwnActionsAndBindings) {
    InfrastructureInputActions actions{_scene.system<Input>()};
    InfrastructureInputActions others{_scene.system<Input>()};
    const InputActionAsset& asset = actions.asset();

    EXPECT_EQ(asset.find_action(actions.Global().Esc.id()), &actions.Global().Esc);
    EXPECT_EQ(asset.find_action("Jump"), nullptr);
    EXPECT_THROW((void)asset.find_action("Jump", true), std::invalid_argument);
    EXPECT_TRUE(asset.contains(actions.Global().Esc));
    // Membership goes by the object and not by its name: the other instance has an Esc of its own.
    EXPECT_FALSE(asset.contains(others.Global().Esc));
    EXPECT_EQ(asset.bindings().size(), 6U);
    EXPECT_EQ(asset.find_binding({._path = "<Mouse>/leftButton"})->_action, "Touched");
    // All given parts must match. The path exists, but it belongs to "Touched".
    EXPECT_EQ(asset.find_binding({._path = "<Mouse>/leftButton", ._action = "Esc"}), nullptr);
}

TEST_F(InputTest, ScreenMetricsConvertByAxisOrByWidth) {
    const auto& info = _scene.root().add<ScreenInfo>(_components, *_components._main_camera);
    _scene.set_screen({{540, 1200}, 420.0F});
    // Each axis has its own factor: 540 * 540 / 1080 = 270 and 960 * 1200 / 1920 = 600. The
    // variant that preserves the ratio uses the width's factor of one half for the height too, so
    // 540 becomes 270.
    EXPECT_EQ(info.rect_size_on_screen_convert_from_default_size_to_current_in_pixels({540, 960}), Vec2(270, 600));
    EXPECT_EQ(info.rect_size_on_screen_convert_from_default_size_to_current_in_pixels_preserve_ratio({0, 540}),
              Vec2(0, 270));
    EXPECT_NEAR(info.fingertip_diameter_in_pixels(), 198.4248F, 0.001F);

    info._camera.node().set_position({0, 3, -20});
    // 2 * 20 * tan(30°) = 23.094, the height seen at distance 20 with a vertical angle of 60
    // degrees.
    EXPECT_NEAR(info.frustum_height_calculate(20), 23.094F, 0.001F);
    EXPECT_NEAR(info.size_in_pixels_to_world_size_from_top(240, 20), 2.3094F, 0.001F);
}

} // namespace
} // namespace tw
