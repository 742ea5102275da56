/*
 * Checks how the customization manager's chosen theme reaches the elements that wear it. The
 * fixture wires the save and the manager into the shared components, loads the save from a fresh
 * folder and then takes a step. Tests pick a theme through the dropdown, the save or the manager
 * directly, and read back the tint, text colour or offsets of an element's parts. An element takes
 * the current theme when it is added, so most tests choose the theme first.
 */
#include "core/components.h"
#include "core/features/features.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/text/text.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "support/canvas_test.h"
#include "ui/theming/ui_customization_manager.h"
#include "ui/theming/ui_customized_element.h"

namespace tw {
namespace {

// The position in this list is the theme's index: 0 is red, 1 is yellow and 2 is cyan.
constexpr std::array theme_colors{colors::red, colors::yellow, colors::cyan};
constexpr Color play_color{0.0F, 0.5F, 0.0F, 1.0F};

std::vector<UICustomizationTheme> make_themes() {
    std::vector<UICustomizationTheme> themes;
    for (const Color color : theme_colors) {
        UICustomizationTheme& theme = themes.emplace_back();
        theme._button_short._button._button_color = color;
        // The paddings 10 and 20 are meant for a control of 100 by 100, and grow with the real
        // size.
        theme._button_short._text = {._use_dark_accent_color = true, ._position = {10, 20, 0, 0, {100, 100}}};
        theme._button_long._button._use_mapped_color_by_text = true;
        theme._slider._slider_middle = {._sprite = Shape{._radius = 9.0F}, ._color = color};
        // "Play" is listed twice on purpose: the tests expect the later entry, so black must never
        // show.
        theme._text_to_color_list = {{"Play", colors::black}, {"Play", play_color}};
    }
    return themes;
}

class ThemingTest : public CanvasTest {
protected:
    // The members are initialised before this body runs, so the manager is constructed while these
    // pointers are not yet set. They must all be in place before the load and the first step.
    ThemingTest() {
        _components._features = &_features;
        _components._persistent_data_controller = &_save;
        _components._ui_customization_manager = &_manager;
        _save.load(_folder.path() / "save");
        step();
    }

    // The element goes on last, since it needs pointers to an image, a button and a label that
    // already exist. The label reads "Play", which is what the colour lookup by text finds.
    UICustomizedElement& themed_button(UICustomizationElementType type, Vec2 size = {200, 100}) {
        Node& node = box({{0, 0}, size});
        const UICustomizedParts parts{._image_background = &node.add<Image>(),
                                      ._button = &node.add<Button>(),
                                      ._text_component = &create_rect(node, "label").node().add<Text>("Play")};
        return node.add<UICustomizedElement>(_components, type, parts);
    }

    static Color shown_color(const UICustomizedElement& element) { return element.parts()._image_background->tint(); }

    TemporaryFolder _folder;
    Components _components;
    Features _features;
    PersistentDataController& _save =
        _scene.root().add<PersistentDataController>(SaveDefaults{._level_get_amount = [](GameMode) { return 1U; }});
    UICustomizationManager& _manager = _scene.root().add<UICustomizationManager>(_components, make_themes());
};

TEST_F(ThemingTest, AChoiceSkinsWhatShowsNowAndTheRestWhenItShows) {
    const auto& shown = themed_button(UICustomizationElementType::button_short);
    const auto& hidden = themed_button(UICustomizationElementType::button_short);
    auto& dropdown = box({}).add<Dropdown>();
    _manager.bind_dropdown(dropdown);
    _manager.theme_load_ui();
    // It is hidden only after the load, so that it already wears theme 0 and has an old colour to
    // keep.
    hidden.node().set_active(false);

    dropdown.set_value(2);
    EXPECT_EQ(_save.get_theme_ui(), 2U);
    EXPECT_EQ(shown_color(shown), colors::cyan);
    EXPECT_EQ(shown.parts()._text_component->style()._face_color,
              UICustomizedElement::create_dark_accent_color(colors::cyan));
    // An inactive element is not reskinned by the choice. It stays red until it is activated, and
    // then catches up with cyan.
    EXPECT_EQ(shown_color(hidden), colors::red);
    hidden.node().set_active(true);
    EXPECT_EQ(shown_color(hidden), colors::cyan);
}

TEST_F(ThemingTest, ASavedIndexOutsideTheListGivesTheDefault) {
    // The number fits an unsigned 32-bit integer but not a signed one, where it would wrap to
    // -294967296. The index must therefore be rejected whether it is seen as too large or as
    // negative, and the default is 1, not 0.
    _save.record_theme_ui(4'000'000'000U, false);
    _manager.theme_load_ui();
    EXPECT_EQ(_manager.selected_index(), 1);
    EXPECT_TRUE(_log.contains("4000000000"));
}

TEST_F(ThemingTest, ACustomColourWinsOverANameAndANameOverTheText) {
    _manager.theme_change(0);
    auto& element = themed_button(UICustomizationElementType::button_long);
    EXPECT_EQ(shown_color(element), play_color);

    element._find_color_by_name = true;
    element._use_name_for_color = "unknown";
    element.refresh(true);
    // A name that is not in the list gives a clear colour. It does not fall back to the text,
    // although "Play" would still match.
    EXPECT_EQ(shown_color(element), colors::clear);

    // The lookup by name stays switched on, so white proves that the custom colour is preferred.
    // No custom colour is set here, and white is what it holds by default.
    element._use_custom_color = true;
    element.refresh(true);
    EXPECT_EQ(shown_color(element), colors::white);
}

TEST_F(ThemingTest, PaddingsAreScaledOnceTheControlHasASize) {
    _manager.theme_change(0);
    const auto& element = themed_button(UICustomizationElementType::button_short, {0, 100});
    const RectTransform& label = rect_of(element.parts()._text_component->node());
    // The control starts with no width, so the paddings wait for this first real size. It is twice
    // the reference width, so 10 becomes 20 on the left and 20 becomes 40 on the right, which is
    // negative as an offset. The second resize to 400 must not scale them again to 40 and 80.
    rect_of(element.node()).set_size({200, 100});
    rect_of(element.node()).set_size({400, 100});
    EXPECT_EQ(label.offset_min(), Vec2(20, 0));
    EXPECT_EQ(label.offset_max(), Vec2(-40, 0));
}

TEST_F(ThemingTest, ASliderThatStartsSoftDisabledIsSkinnedAndGrey) {
    _manager.theme_change(0);
    Node& node = box({{0, 0}, {400, 100}});
    node.set_active(false);
    Image& fill = create_image(node, "fill", {});
    auto& element = node.add<UICustomizedElement>(_components, UICustomizationElementType::slider,
                                                  UICustomizedParts{._customized_slider = {._slider_middle = &fill}});
    // The element is disabled while its node is still inactive, so the activation below has to
    // apply both the theme and the grey.
    element.set_soft_enable(false, false);
    node.set_active(true);
    EXPECT_EQ(fill.picture()._shape._radius, 9.0F);
    // Red has unequal red and green channels, so equal ones show that the colour was greyed, while
    // the radius of 9 shows that the theme arrived.
    EXPECT_EQ(fill.color().r, fill.color().g);

    element.set_soft_enable(true, false);
    EXPECT_EQ(fill.color(), colors::red);
}

} // namespace
} // namespace tw
