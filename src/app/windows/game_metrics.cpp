/*
 * Builds the panel of figures shown during a game: level, battle, stars and diamonds, points,
 * touches and time. The game's features decide which groups are visible, but apart from the battle
 * display each group is built in any case, so the pointers in UIMetricsData are set even for
 * hidden ones. The order of the calls is the order of the groups in the row.
 */
#include "app/scene_context.h"
#include "app/windows/game_top_bar.h"
#include "app/windows/kit.h"
#include "core/catalogue/game_definition.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "ui/game/ui_controller_game.h"
#include "ui/game/ui_level_result_control.h"
#include "ui/widgets/strength_slider_control.h"

namespace tw {

namespace {

constexpr float metric_height = 80.0F;
constexpr float metric_icon_size = 42.0F;
constexpr float star_size = 52.0F;
/// Room for the number beside an icon: four digits, or minutes and seconds; or three digits.
constexpr float wide_number_width = 104.0F;
constexpr float narrow_number_width = 76.0F;
constexpr Vec2 strength_size{150.0F, metric_height};
constexpr float strength_track_height = 22.0F;

/// A row that is as long as its content.
Node& add_group(const Kit& kit, Node& parent, bool is_shown, float spacing = space::tiny) {
    // An inactive group still has its children, so it can be switched on later without building
    // anything.
    Node& group = kit.row(parent, metric_height, spacing);
    group.get<LayoutGroup>()->_definition._fits_length = true;
    group.set_active(is_shown);
    return group;
}

/// An icon and a number. The number's width is fixed, so that its neighbours stand still while it counts.
Text& add_metric(const Kit& kit, UIControllerGame& game, Node& group, std::string_view icon_name, float width) {
    // The icon is recorded even when its group is hidden; the list thus holds points, touches and
    // time in that order.
    game._game_metrics_icons.push_back(&kit.icon(group, icon_name, metric_icon_size));
    // The row places the holder, so that a shake of the number always returns to the right spot.
    Node& holder = create_rect(group, "number", Placement::centered({width, metric_height})).node();
    Text& number = kit.label(holder, "0", font_size::body, Placement::fill());
    number.set_alignment(TextAlign::left);
    return number;
}

// The slider serves as a display only: it takes no input and has no target to tint, so its value
// has to be set from code. The text takes the upper band and the track the lower one.
StrengthSliderControl& add_strength_bar(const Kit& kit, Node& parent) {
    const Shape pill{._radius = Shape::round};
    Node& holder = create_rect(parent, "strength", Placement::centered(strength_size)).node();
    Image& track = create_image(holder, "track", Placement::bottom_band(strength_track_height, space::tiny), pill,
                                kit.palette()._tint);
    auto& strength = holder.add<StrengthSliderControl>();
    // Has to exist before the slider, which is given the rect of this image as its fill.
    strength._strength_slider_image = &create_image(track.node(), "fill", Placement::fill(), pill);
    strength._strength_slider =
        &track.node().add<Slider>(SliderDefinition{._fill = &strength._strength_slider_image->rect()});
    strength._strength_slider->set_target(nullptr);
    strength._strength_slider->set_interactable(false);
    strength._strength_text = &kit.label(holder, {}, font_size::caption, Placement::top_band(font_size::button));
    return strength;
}

BattleDisplay& add_battle_display(const Kit& kit, Node& parent, Components& components, UIControllerGame& game) {
    Node& group = add_group(kit, parent, true, space::small);
    // Dereferences the popup, so the game's controller must have it before the metrics are built.
    auto& battle = group.add<BattleDisplay>(components, *game._ui_popup_message_to_user);
    battle._metrics_battle_location_background =
        &create_image(group, "location", Placement::centered(Vec2{metric_height}), Shape{._radius = Shape::round});
    battle._metrics_battle_location = &create_image(battle._metrics_battle_location_background->node(), "picture",
                                                    Placement::fill(Padding::all(space::tiny)));
    battle._metrics_battle_slider_control = &add_strength_bar(kit, group);
    battle._metrics_battle_action = &create_image(group, "action", Placement::centered(Vec2{star_size}));
    return battle;
}

} // namespace

void build_game_metrics(SceneContext& context, UIControllerGame& game, Node& parent, bool is_floating) {
    const Kit kit{context};
    const auto has = [&](Feature feature) { return context._game._features.is_support(feature); };
    UIMetricsData& metrics = game._ui_metrics_data;

    Node& panel = add_group(kit, parent, true, space::large);
    game._game_panel_metrics = &panel;
    // Only a floating panel gets a card behind it, and the padding keeps the outer figures off the
    // card's ends.
    if (is_floating) {
        panel.get<LayoutGroup>()->_definition._padding = Padding::symmetric(space::large, 0.0F);
        kit.dress_as_card(panel);
    }

    Node& level = add_group(kit, panel, has(Feature::settings_game_visible_level_label));
    // The prefix is kept apart from the label, which starts empty and gets its text later.
    metrics._game_label_level_prefix = "Level ";
    metrics._game_label_level_number_text =
        &kit.label(level, {}, font_size::button, Placement::centered(Vec2{metric_height}));
    metrics._game_label_level_number_text->node().add<TextFitter>(TextFitter::Fit::width);

    // Unlike the other groups, this one is not built at all without its feature, and
    // _battle_display then keeps the value it had.
    if (has(Feature::feature_dice_war)) {
        game._battle_display = &add_battle_display(kit, panel, context._components, game);
    }
    // Stars and diamonds share one group, so a single feature shows or hides them together.
    metrics._ui_level_result_control =
        &kit.result(add_group(kit, panel, has(Feature::settings_game_visible_stars_and_diamond)), star_size, 1);
    metrics._game_label_level_points_text =
        &add_metric(kit, game, add_group(kit, panel, has(Feature::feature_count_points)), "stars", wide_number_width);
    metrics._game_label_level_touches_text =
        &add_metric(kit, game, add_group(kit, panel, has(Feature::settings_game_visible_touches)), "touch_app",
                    narrow_number_width);

    // The game's switch has the outer group and the player's setting the inner one.
    metrics._metrics_time_preview =
        &add_group(kit, add_group(kit, panel, has(Feature::settings_game_visible_time)), true);
    // Goes into the inner group, so the line above has to come first. The time is seen only while
    // both groups are active: if the game switches the outer one off, turning on the inner one
    // shows nothing.
    metrics._game_label_level_time_text =
        &add_metric(kit, game, *metrics._metrics_time_preview, "schedule", wide_number_width);
}

} // namespace tw
