/*
 * Drives widgets on a test canvas with simulated taps, drags, keys and text, then checks their
 * values, signals and listed rectangles. Input goes through the scene's Input system, so hit
 * testing, covering and focus take part as they do in a running scene. Tests find controls by id
 * in the list that list_controls makes, which also tells whether a control is covered, clipped
 * away or enabled. Button tests share one click counter in the fixture.
 */
#include "engine/text/text.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/control_list.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_grid.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "support/canvas_test.h"

namespace tw {
namespace {

// A rectangle is its lower left corner and its size, so the area reaches from (100, 100) to (500,
// 300), with inside at its centre.
constexpr Rect area{{100, 100}, {400, 200}};
constexpr Vec2 inside{300, 200};
constexpr Vec2 outside{900, 900};

class ControlsTest : public CanvasTest {
protected:
    Button& counting_button(Node& node, std::string id = "test/button") {
        auto& button = node.add<Button>();
        button.set_id(std::move(id));
        button._on_click.connect([this] { ++_clicks; });
        return button;
    }

    // Builds the list anew on each call, so the answer is a copy of the present state and has to
    // be asked for again after a step. Gives nullopt when no control has the id.
    std::optional<ListedControl> listed(std::string_view id) {
        for (const ListedControl& control : list_controls(_scene)) {
            if (control._id == id) {
                return control;
            }
        }
        return std::nullopt;
    }

    // The options are left empty, as tests only need their count, and an item is dressed as a bare
    // button.
    Dropdown& dropdown_of(int options, const Rect& place) {
        const auto dress = [](Node& item, const DropdownOption&, bool) -> Button& { return item.add<Button>(); };
        auto& dropdown = box(place).add<Dropdown>(DropdownDefinition{._dress_item = dress});
        dropdown.set_id("test/list");
        dropdown.set_options(std::vector<DropdownOption>(static_cast<std::size_t>(options)));
        return dropdown;
    }

    int _clicks = 0;
};

// Press and release must both fall on the button. A press that began elsewhere and is let go over
// it only highlights it.
TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnTheButton) {
    const Button& button = counting_button(box(area));
    down(inside);
    EXPECT_EQ(button.state(), SelectionState::pressed);
    up(outside);
    down(outside);
    up(inside);
    EXPECT_EQ(_clicks, 0);
    EXPECT_EQ(button.state(), SelectionState::highlighted);

    // Pushed straight into Input, so that no frame runs between the press and the release.
    _scene.system<Input>().push(PointerInput{PointerEdge::down, inside});
    up(inside);
    EXPECT_EQ(_clicks, 1) << "both within one frame";

    down(inside);
    button.node().set_active(false);
    step();
    button.node().set_active(true);
    up(inside);
    EXPECT_EQ(_clicks, 1) << "the press belonged to the window that closed";
}

// The dip lives in feedback_scale, apart from the node's own scale, so it cannot disturb a scale
// that other code sets or tweens.
TEST_F(ControlsTest, APressedButtonDipsAndTintsAndThenRestsWithItsNodeUntouched) {
    Node& node = box(area);
    const auto& image = node.add<Image>();
    const Button& button = counting_button(node);
    down(inside);
    run_for(0.3s);
    EXPECT_LT(button.feedback_scale(), 0.96F);
    EXPECT_EQ(image.tint(), button.colors()._pressed);
    EXPECT_EQ(node.local_scale(), Vec3{1.0F});

    up(outside);
    run_for(1s);
    EXPECT_EQ(button.feedback_scale(), 1.0F);
    EXPECT_EQ(image.tint(), button.colors()._normal);
}

// The cover is created after the window, so it lies on top. An Image alone lets the tap through,
// while a HitArea stops it.
TEST_F(ControlsTest, OnlyHitAreasBlockAndGroupsLockOrLetThrough) {
    Node& window = box(area);
    auto& lock = window.add<CanvasGroup>();
    counting_button(create_rect(window, "button").node());
    Node& cover = box(area);
    cover.add<Image>();
    tap(inside);
    EXPECT_EQ(_clicks, 1);

    cover.add<HitArea>();
    tap(inside);
    EXPECT_EQ(_clicks, 1);
    EXPECT_TRUE(listed("test/button")->_is_covered);

    // The cover now lets taps through, but the window's group locks the button inside it. The
    // count would stay at 1 for either reason, so the listed flags tell the two apart.
    cover.add<CanvasGroup>()._blocks_raycasts = false;
    lock._is_interactable = false;
    tap(inside);
    EXPECT_EQ(_clicks, 1);
    EXPECT_FALSE(listed("test/button")->_is_covered);
    EXPECT_FALSE(listed("test/button")->_is_enabled);
}

// No step comes before the setters, so they must work on controls that have not started. Rounding
// and clamping come before the comparison: 4.2 becomes 4 and is no change, 99 becomes 10, and
// option 7 of three becomes 2.
TEST_F(ControlsTest, SettersNotifyOnlyOfChangesAndWorkBeforeTheSceneStarts) {
    auto& toggle = box(area).add<Toggle>();
    auto& slider = box(area).add<Slider>(SliderDefinition{._max = 10.0F, ._is_whole_numbers = true});
    Dropdown& dropdown = dropdown_of(3, area);
    std::vector<float> heard;
    toggle._on_value_changed.connect([&](bool is_on) { heard.push_back(is_on ? 1.0F : 0.0F); });
    slider._on_value_changed.connect([&](float value) { heard.push_back(value); });
    dropdown._on_value_changed.connect([&](int value) { heard.push_back(static_cast<float>(value)); });

    toggle.set_on_without_notify(true);
    toggle.set_on(true);
    toggle.set_on(false);
    slider.set_value_without_notify(4.0F);
    slider.set_value(4.2F);
    slider.set_value(99.0F);
    dropdown.set_value_without_notify(1);
    dropdown.set_value(1);
    dropdown.set_value(7);
    EXPECT_EQ(heard, (std::vector{0.0F, 10.0F, 2.0F}));
}

TEST_F(ControlsTest, InAScrollViewASidewaysDragSlidesAndAnUprightOneScrolls) {
    auto& view = box({{0, 0}, {1000, 1000}}).add<ScrollView>();
    view.content().set_size_delta({0, 3000});
    // The band is 100 high and 450 below the top of a view 1000 high, so it covers y from 450 to
    // 550 and both drags begin on it.
    auto& slider = create_rect(view.content().node(), "slider", Placement::top_band(100, 450)).node().add<Slider>();

    // 250 across against 40 up counts as sideways: the slider takes the drag and the view stays
    // put. The slider is as wide as the view, so x = 750 gives 0.75.
    drag({500, 500}, {750, 540});
    up({750, 540});
    EXPECT_FLOAT_EQ(slider.value(), 0.75F);
    EXPECT_EQ(view.offset(), 0.0F);

    // This drag also begins on the slider, at x = 200, but goes upright, so the view takes it and
    // the slider keeps its value.
    drag({200, 500}, {200, 800});
    EXPECT_FLOAT_EQ(view.offset(), 300.0F);
    up({200, 800});
    EXPECT_FLOAT_EQ(slider.value(), 0.75F);
    run_for(3s);
    EXPECT_GT(view.offset(), 600.0F) << "it coasts";

    view.set_offset(0.0F);
    // Pulling down at the top takes the offset below zero for as long as the finger holds it.
    drag({200, 900}, {200, 500});
    EXPECT_LT(view.offset(), 0.0F);
    up({200, 500});
    run_for(1s);
    EXPECT_EQ(view.offset(), 0.0F) << "it springs back";
}

TEST_F(ControlsTest, AGridRecyclesAFewCellsAndADragClicksNone) {
    const auto make_cell = [this](Node& parent) -> Node& {
        return counting_button(parent.create_child("cell")).node();
    };
    auto& grid = box({{0, 500}, {400, 350}}).add<ScrollGrid>(GridDefinition{}, make_cell);
    // Cells are reused for other items, so the fill function must set whatever depends on the
    // index, here the id.
    grid.set_items(1000, [](Node& cell, int index) { cell.get<Button>()->set_id(std::to_string(index)); });
    step();
    // Four columns fit, so item 13 is in row 3, column 1. The view's top is at 850 and the row
    // covers 450 to 550, of which the part above 500 shows.
    EXPECT_TRUE(is_near(listed("13")->_rect, {{100, 500}, {100, 50}})) << "cut by the view";
    // Falls on the hidden lower half of item 13, where a tap must not reach the button.
    tap({150, 480});

    drag({150, 600}, {150, 800});
    up({150, 800});
    EXPECT_EQ(_clicks, 0);

    grid.center_on(999);
    step();
    // The last row cannot be centred, as scrolling ends there, so it rests on the lower edge of
    // the view.
    EXPECT_TRUE(is_near(listed("999")->_rect, {{300, 500}, {100, 100}}));
    EXPECT_FALSE(listed("13"));
    EXPECT_LE(grid.view().content().node().child_count(), 20U);
    send(WheelInput{1.0F});
    EXPECT_LT(grid.view().offset(), grid.view().max_offset());

    grid.set_items(2, [](Node&, int) {});
    EXPECT_EQ(list_controls(_scene).size(), 2U);
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAtItsValueAndLeavesNothingBehind) {
    Dropdown& dropdown = dropdown_of(24, area);
    dropdown.set_value(20);
    int back_presses = 0;
    _scene.system<Input>()._on_event.connect(
        [&](const InputEvent& event) { back_presses += std::holds_alternative<KeyInput>(event) ? 1 : 0; });
    // Counted before the list first opens; each way of closing must come back to this number.
    const std::size_t nodes = _scene.node_count();

    tap(inside);
    // The open list lies over its own button. It is scrolled to the chosen value 20, which puts
    // item 0 out of sight and item 21 within reach.
    EXPECT_TRUE(listed("test/list")->_is_covered);
    EXPECT_TRUE(listed("test/list/0")->_is_clipped_away);
    tap(listed("test/list/21")->_rect.center());
    EXPECT_EQ(dropdown.value(), 21);
    EXPECT_EQ(_scene.node_count(), nodes);

    // Deactivating the dropdown comes last because nothing activates it again, and a later tap
    // could not open it.
    const std::vector<Callback> ways_out{[&] { tap(listed("popup/close")->_rect.center()); },
                                         [&] { send(KeyInput{Key::back}); },
                                         [&] { dropdown.node().set_active(false); }};
    for (const Callback& leave : ways_out) {
        tap(inside);
        ASSERT_TRUE(dropdown.is_open());
        leave();
        step();
        EXPECT_EQ(_scene.node_count(), nodes);
    }
    EXPECT_EQ(dropdown.value(), 21);
    EXPECT_EQ(back_presses, 0) << "the list kept the key from the window";
}

TEST_F(ControlsTest, ATextFieldEditsCodePointsWhileItHasTheFocus) {
    Node& node = box(area);
    auto& text = create_rect(node, "text").node().add<Text>();
    auto& field = node.add<TextField>(TextFieldDefinition{._text = &text, ._character_limit = 5});
    std::string ended;
    field._on_end_edit.connect([&](const std::string& value) { ended = value; });
    send(TextInput{"unheard"});

    tap(inside);
    EXPECT_TRUE(_scene.system<Input>().is_text_wanted());
    send(KeyInput{Key::backspace});
    // The invalid byte and the line break are dropped, which leaves four code points. Left and
    // backspace then remove the two-byte ë as one character, and of "éyyy" only "éy" fits within
    // the limit of five.
    send(TextInput{"Zo\xFF\në×"});
    send(KeyInput{Key::left});
    send(KeyInput{Key::backspace});
    send(TextInput{"éyyy"});
    EXPECT_EQ(field.text(), "Zoéy×");

    tap(outside);
    EXPECT_EQ(ended, "Zoéy×");
    EXPECT_FALSE(_scene.system<Input>().is_text_wanted());
    // The field switches markup off on its Text, so that typed tags are shown as they are.
    EXPECT_FALSE(text.format()._is_markup);
}

} // namespace
} // namespace tw
