/*
 * Builds the panel with the toss button and the booster buttons, and for each booster a popup that
 * offers more of it for watching a video. The helpers create the widgets and collect pointers to
 * them in a TossDrawerDefinition, which is moved into the TossDrawer at the end. Presses go to
 * UIControllerGame, so that controller must be in Components before build_drawer() runs. A game
 * with neither the toss nor the right-edge feature gets no panel and no offers.
 */
#include "app/drawer/drawer_builder.h"

#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "board/drawer/booster_button.h"
#include "board/drawer/toss_drawer.h"
#include "core/features/features.h"
#include "core/progress/user_prizes.h"
#include "engine/render/assets.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "presentation/decoration/material_switcher.h"
#include "ui/game/game_popup_ids.h"
#include "ui/game/ui_controller_game.h"
#include "ui/popups/ui_popup_window_control.h"

namespace tw {

namespace {

constexpr float booster_size = 132.0F;
constexpr float counter_size = 56.0F;
constexpr Vec2 toss_size{260.0F, booster_size};
constexpr Vec2 bottom_panel_size{1040.0F, booster_size + 2.0F * space::large};
// Wide enough for a single booster with a margin on either side, and as high as the bottom panel.
constexpr Vec2 edge_panel_size{booster_size + 2.0F * space::medium, bottom_panel_size.y};

// The returned pointers refer to widgets that belong to the scene's nodes, so the drawer may use
// them only while those nodes exist.
BoosterButtonData add_booster_button(const SceneContext& context, const Kit& kit, Node& row,
                                     const PrizeTemplate& booster) {
    Components& components = context._components;
    const BoosterType type = booster._booster_type;
    UIControllerGame& game = *components._ui_controller_game;
    // The action copies the type and refers to the controller, so it does not depend on the
    // template after this call. The control's name contains the number of the enum value, for
    // example game/booster_2, so renumbering the enum renames the controls.
    Button& button = kit.button(row, {._id = fmt::format("game/booster_{}", static_cast<int>(type)),
                                      ._action = [&game, type] { game.button_game_drawer_add_booster(type); },
                                      ._kind = UICustomizationElementType::button_round,
                                      ._placement = Placement::centered(Vec2{booster_size})});
    Image& icon = kit.picture(button.node(), booster._icon, Placement::fill(Padding::all(space::small)));

    const Image& badge = create_image(button.node(), "stock",
                                      Placement::at(anchors::top_right, {space::tiny, space::tiny}, Vec2{counter_size}),
                                      Shape{._radius = Shape::round}, kit.palette()._ink);
    // The label starts blank; BoosterButton receives it below, together with the type it stands
    // for.
    Text& counter = kit.label(badge.node(), {}, font_size::caption, Placement::fill());
    counter.set_color(colors::white);
    button.node().add<BoosterButton>(components, type, counter);
    return {._type = type,
            ._button = &button,
            ._icon = &icon.node().add<MaterialSwitcher>(icon, nullptr, context._assets.material("faded"))};
}

// The offer is prepared for every booster while the scene is built, so showing it later only takes
// the popup's identifier, which is derived from the booster's type.
void add_offer(SceneContext& context, const Kit& kit, const PrizeTemplate& booster) {
    const BoosterType type = booster._booster_type;
    UIControllerGame& game = *context._components._ui_controller_game;
    // The booster's description is put in front of the invitation with just a space between, so it
    // has to end as a full sentence. With a reward of 3 the text closes with "Watch a short video
    // to get 3."
    PopupWindowContent offer = kit.popup_content(
        game_popups::booster_offer(type), {}, booster._label,
        fmt::format("{} Watch a short video to get {}.", booster._description, booster._amount_rewarded));
    offer._logo = context._assets.sprite(booster._icon);
    // Both answers are reported to the controller, so it also learns of a refusal.
    offer._button_content_list = {
        Kit::popup_button("yes", "Watch", [&game, type] { game.button_game_drawer_booster_for_ad_yes(type); }),
        kit.popup_close("No, thanks", [&game, type] { game.button_game_booster_for_ad_no(type); })};
    // All offers go into the same popup window, which tells them apart by their identifiers.
    game._ui_popup_remove_window->add_content(std::move(offer));
}

// Adds the button and enters it in the drawer's definition, along with the switcher for its die
// picture, so the definition must outlive this call.
void add_toss_button(SceneContext& context, const Kit& kit, Node& row, TossDrawerDefinition& drawer) {
    constexpr float die_size = 84.0F;
    UIControllerGame& game = *context._components._ui_controller_game;
    Button& button = kit.button(row, {._id = "game/toss",
                                      ._text = "Toss",
                                      ._action = [&game] { game.button_game_drawer_add(); },
                                      ._placement = Placement::centered(toss_size)});
    // A button waits in the grey of its own colour, and that of an accent is muddy. This one waits most of the time.
    Kit::paint(button, kit.palette()._gold);
    Kit::label_of(button).set_color(kit.palette()._ink);
    // The die covers the left part of the button, so the label starts 84 units plus a small gap
    // further in. A change to the die's size moves both.
    rect_of(Kit::label_of(button).node())
        .set_placement(Placement::fill({die_size + space::small, space::tiny, space::tiny, 0.0F}));
    Image& die = kit.picture(button.node(), "art/ui/toss.svg",
                             Placement::at(anchors::left, {space::medium, space::tiny / 2.0F}, Vec2{die_size}));
    drawer._toss_button = &button;
    drawer._material_switcher_add = &die.node().add<MaterialSwitcher>(die, nullptr, context._assets.material("faded"));
}

} // namespace

void build_drawer(SceneContext& context) {
    Components& components = context._components;
    const Features& features = *components._features;
    // The toss feature also decides the layout. With it the panel is 1040 wide at the bottom, even
    // if the right-edge feature is supported too; without it the panel is a narrow one in the
    // bottom right corner.
    const bool tosses_dice = features.is_support(Feature::feature_game_drawer_toss);
    if (!tosses_dice && !features.is_support(Feature::feature_game_drawer_right_edge)) {
        return;
    }
    const Kit kit{context};
    Node& panel = kit.row(kit.slot(Slot::game_panels), bottom_panel_size.y, space::small + space::tiny / 2.0F);
    TossDrawerDefinition drawer{._rect_transform = &rect_of(panel)};
    // Replaces the placement that the row was created with.
    drawer._rect_transform->set_placement(tosses_dice ? Placement::at(anchors::bottom, {}, bottom_panel_size)
                                                      : Placement::at(anchors::bottom_right, {}, edge_panel_size));
    if (tosses_dice) {
        // Added before the boosters, so it comes first in the row.
        add_toss_button(context, kit, panel, drawer);
    }
    // A game without prizes has a null pointer here and gets no booster buttons.
    if (const UserPrizes* prizes = components._user_prizes) {
        // The order of the templates is the order of the buttons and of the entries in the
        // drawer's list.
        for (const PrizeTemplate& booster : prizes->templates()) {
            drawer._working_booster_button_data_list.push_back(add_booster_button(context, kit, panel, booster));
            add_offer(context, kit, booster);
        }
    }
    // This comes last because the definition is moved away and has to be complete by then.
    components._toss_drawer = &context.add_controller<TossDrawer>("TossDrawer", components, std::move(drawer));
}

} // namespace tw
