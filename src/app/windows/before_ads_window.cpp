/*
 * Builds the curtain that covers the game before an advertisement: a cloth over the whole window,
 * a pattern and a card with a character and a count-down. The parts that change later are handed
 * to the UIControllerBeforeAds on the window and to the shuffler, which must already exist.
 */
#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "app/windows/windows.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "presentation/scenery/shuffler.h"
#include "ui/windows/ui_controller.h"
#include "ui/windows/ui_controller_before_ads.h"

namespace tw {

namespace {

constexpr float count_down_size = 200.0F;
constexpr float pattern_size = 2000.0F;
constexpr float card_width = 800.0F;

// The row starts inactive and its text empty; the curtain receives pointers to both, so that it
// can show and fill them later.
void add_count_down(const Kit& kit, Node& card, UIControllerBeforeAds& curtain) {
    Node& row = kit.row(card, count_down_size);
    row.set_active(false);
    Image& disc = create_image(row, "disc", Placement::centered(Vec2{count_down_size}), Shape{._radius = Shape::round},
                               kit.palette()._tint);
    curtain._before_ads_count_down_gameobject = &row;
    curtain._before_ads_count_down_text = &kit.label(disc.node(), {}, font_size::title, Placement::fill());
}

} // namespace

void build_before_ads_window(SceneContext& context) {
    const Kit kit{context};
    Node& window = kit.window("before ads");
    auto& curtain = window.add<UIControllerBeforeAds>(context._components);
    context._components._ui_controller_before_ads = &curtain;
    context._components._ui_controller->_window_before_ads = &window;

    Image& cloth = create_image(window, "curtain", Placement::fill(),
                                Shape{._top = kit.palette()._accent, ._bottom = kit.palette()._ink});
    // There is no way back from here, but an impatient back key must not quit the game either.
    auto& swallow = cloth.node().add<Button>();
    // With no target and a pressed scale of 1 the button gives no sign of being pressed. It is
    // given no action either, so a press ends here.
    swallow.set_target(nullptr);
    swallow._pressed_scale = 1.0F;
    kit.answer_back_key(window, swallow);

    // The shuffler gets the images of the pattern and the character, both created here without a
    // picture of their own choice.
    Shuffler& shuffler = *context._components._shuffler;
    shuffler._graphic_to_options_commercial_background._graphic_image =
        &create_image(window, "pattern", Placement::centered(Vec2{pattern_size}));

    // Comes after the cloth and the pattern, as later siblings are drawn over earlier ones.
    Node& card = kit.card(window, space::huge, card_width);
    shuffler._graphic_to_options_commercial_character._graphic_image = &add_character(kit, card);
    kit.heading(card, "A short break");
    kit.paragraph(card, "Your game goes on in a moment.");
    add_count_down(kit, card, curtain);
}

} // namespace tw
