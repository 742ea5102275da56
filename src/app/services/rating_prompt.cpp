/*
 * Builds the popup that asks how many stars the player gives the game, and ties its widgets to a
 * RatingManager. build_rating_prompt() makes the popup first, then the controller that works with
 * it, then the content, because the stars, the back key and the buttons bind to that controller.
 * These bindings hold its plain address, so the controller has to live as long as the widgets can
 * be pressed. The content moves into the popup last, when its button list is complete.
 */
#include "app/scene_context.h"
#include "app/services/service_settings.h"
#include "app/services/services_builder.h"
#include "app/windows/kit.h"
#include "core/catalogue/game_definition.h"
#include "engine/render/assets.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "services/rating/rating_manager.h"
#include "ui/popups/ui_popup_window_control.h"

namespace tw {
namespace {

constexpr int stars = 5;
constexpr float star_size = 128.0F;

void add_stars(SceneContext& context, Node& row, RatingManager& rating) {
    rating._star_full = context._assets.sprite("art/ui/star_full.svg");
    rating._star_half = context._assets.sprite("art/ui/star_half.svg");
    rating._star_empty = context._assets.sprite("art/ui/star_empty.svg");
    for (int index = 0; index < stars; ++index) {
        Image& star = create_image(row, "star", Placement::centered(Vec2{star_size}));
        auto& button = star.node().add<Button>();
        // Counting starts at zero, here and in the handler's argument: the fifth star is
        // "popup/star_4" and reports 4.
        button.set_id(fmt::format("popup/star_{}", index));
        button._on_click.connect(std::bind_front(&RatingManager::_ui_pressed_star, &rating, index));
        // Added in loop order, so a star's place in this list equals the index its button reports.
        rating._stars_images_list.push_back(&star);
    }
}

/// The back key is an answer of its own, not a press of "Later", so this layer lies above the frame's.
void add_back_key(const Kit& kit, Node& layer, RatingManager& rating) {
    Node& node = create_rect(layer, "back key", Placement::centered(Vec2{0.0F})).node();
    // Without this the sizeless node would count as one more item in the layout of the popup's
    // extra part.
    node.add<LayoutElement>()._is_ignored = true;
    auto& button = node.add<Button>();
    button._on_click.connect(std::bind_front(&RatingManager::cancel, &rating));
    kit.answer_back_key(layer, button);
}

} // namespace

void build_rating_prompt(SceneContext& context, const ServiceSettings& settings) {
    const Kit kit{context};
    UIPopupWindowControl& popup = kit.popup(kit.slot(Slot::popups), "rating");
    auto& rating = context.add_controller<RatingManager>("rating", context._components, popup);
    context._components._rating_manager = &rating;

    PopupWindowContent content =
        kit.popup_content(RatingManager::popup_id, "favorite", "Having fun?",
                          fmt::format("How many stars would you give {}?", context._game._title));
    // Set before the next two calls, which dereference it as the parent of the stars and the back
    // key.
    content._extra = &kit.popup_extra(popup);
    add_stars(context, kit.row(*content._extra, star_size, space::small), rating);
    add_back_key(kit, *content._extra, rating);

    const auto answer = [&rating](void (RatingManager::*handler)()) { return std::bind_front(handler, &rating); };
    auto& buttons = content._button_content_list;
    buttons.push_back(Kit::popup_button("rate", "Rate", answer(&RatingManager::_ui_pressed_rate)));
    // With no support address a report would have nowhere to go, so the popup then offers just
    // "Rate" and "Later".
    if (!settings._contact._support_address.empty()) {
        buttons.push_back(Kit::popup_button("report", "Report a problem", answer(&RatingManager::_ui_pressed_report)));
    }
    buttons.push_back(kit.popup_close("Later", answer(&RatingManager::_ui_pressed_later)));
    popup.add_content(std::move(content));
}

} // namespace tw
