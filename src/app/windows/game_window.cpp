/*
 * Assembles the game window and gives its controller pointers to the parts that it will show, hide
 * or fill. The controller comes first, since every later step stores something in it or calls back
 * to it. Pop-up frames are created before their contents, and the top bar before the chapter
 * overlay, which borrows the bar's back button. Children added later lie above earlier ones, so
 * the order of building is also the order of stacking, except for the pop-ups, which are lifted to
 * the top at the end.
 */
#include "app/scene_context.h"
#include "app/windows/game_top_bar.h"
#include "app/windows/kit.h"
#include "app/windows/windows.h"
#include "core/catalogue/game_definition.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/game/game_popup_ids.h"
#include "ui/game/ui_controller_game.h"
#include "ui/game/ui_controller_game_overlay.h"
#include "ui/popups/ui_popup_window_control.h"
#include "ui/widgets/buttons_bar.h"
#include "ui/windows/ui_controller.h"

namespace tw {

namespace {

// Makes the button and the message for the end of a level. Both start hidden, and the controller
// keeps the pointers with which to show them.
void add_continue_button(const Kit& kit, UIControllerGame& game) {
    constexpr Vec2 size{620.0F, 152.0F};
    game._game_continue_button =
        &kit.button(game.node(), {._id = "game/continue",
                                  ._text = "Continue",
                                  ._icon = "play_arrow",
                                  ._action = [&game] { game.button_game_continue_pressed(); },
                                  ._placement = Placement::at(anchors::bottom, {0.0F, space::huge}, size),
                                  ._font_size = font_size::heading});
    game._game_continue_button->node().set_active(false);

    game._win_message = &kit.heading(game.node(), "Well done!").node();
    // The message stands directly on the button: the button begins 64 above the bottom edge and is
    // 152 high, so the message begins at 216.
    rect_of(*game._win_message).set_placement(Placement::at(anchors::bottom, {0.0F, space::huge + size.y}, size));
    game._win_message->set_active(false);
}

void add_chapter_overlay(const Kit& kit, Node& parent, UIControllerGame& game) {
    // Wider than any screen's diagonal, since it turns.
    constexpr float rays_size = 3000.0F;
    // Created inactive, like the windows, so the title does not cover the game from the start.
    Node& root = create_rect(parent, "chapter title", Placement::fill(), false).node();
    auto& overlay = root.add<UIControllerGameOverlay>();
    game._ui_controller_game_overlay = &overlay;
    // Reads the bar that build_game_top_bar() stored in the game. The back button is only made in
    // a game with the feature for it.
    overlay._game_back_button = game._buttons_bar->_button_back;
    overlay._background_image = &create_image(root, "night", Placement::fill(), {}, kit.palette()._ink);
    overlay._background_effect_image = &kit.picture(root, "art/ui/rays.svg", Placement::centered(Vec2{rays_size}));

    Text& title = kit.paragraph(root, {}, font_size::title);
    title.set_font(fonts::comfortaa_bold);
    title.set_style(TextStyle::shadowed(colors::black.with_alpha(0.6F)));
    overlay._text_component = &title;

    // Added last, so that it lies above the night, the rays and the title. The back key presses it
    // too.
    auto& skip = create_rect(root, "skip").node().add<Button>();
    skip.set_id("popup/close");
    skip._on_click.connect([&overlay] { overlay.skip(); });
    kit.answer_back_key(root, skip);
}

/// A pop-up that only tells something.
void add_notice(UIPopupWindowControl& popup, PopupWindowContent content, std::string answer, Callback action = {}) {
    // Replaces the whole button list with one button. With no action given, pressing it just
    // closes the pop-up.
    content._button_content_list = {Kit::popup_button("close", std::move(answer), std::move(action))};
    popup.add_content(std::move(content));
}

void add_notices(const Kit& kit, UIControllerGame& game) {
    UIPopupWindowControl& popup = *game._ui_popup_notices;
    PopupWindowContent offer = kit.popup_content(game_popups::hint_approval, "lightbulb_outline", "Need a hint?",
                                                 "Watch a short video to get one.");
    // The refusal is made with popup_close(), so leaving by the back key counts as a "no" and not
    // as an unanswered offer.
    offer._button_content_list = {Kit::popup_button("yes", "Watch", [&game] { game.button_game_hint_approval_yes(); }),
                                  kit.popup_close("No, thanks", [&game] { game.button_game_hint_approval_no(); })};
    popup.add_content(std::move(offer));

    add_notice(popup,
               kit.popup_content(game_popups::hint_warning, "lightbulb_outline", "No hint just now",
                                 "Make another move and ask again."),
               "OK", [&game] { game.button_game_hint_warning_ok(); });
    add_notice(popup,
               kit.popup_content(game_popups::ads_error, "videocam_off", "No video",
                                 "The video could not be shown. Please try again later."),
               "OK", [&game] { game.button_ads_error_ok(); });
}

void add_battle_messages(const Kit& kit, UIPopupWindowControl& popup) {
    add_notice(popup,
               kit.popup_content(game_popups::location_won, "flag", "It is yours!",
                                 "Your flag flies here now. Every further point makes it stronger."),
               "Play on");
    add_notice(popup,
               kit.popup_content(game_popups::location_max_strength, "security", "Full strength!",
                                 "This place is as strong as it can be. The map awaits your next move."),
               "Play on");
}

} // namespace

void build_game_window(SceneContext& context) {
    const Kit kit{context};
    Node& window = kit.window("game");
    auto& game = window.add<UIControllerGame>(context._components, context._game._game_modes_description);
    context._components._ui_controller_game = &game;
    // The main controller must exist by now, since the window is stored in it.
    context._components._ui_controller->_window_game = &window;

    kit.make_slot(window, Slot::game_panels);
    // The band begins where the top bar ends: the first value is its height, the second its
    // distance from the top.
    kit.make_slot(window, Slot::game_progress,
                  Placement::top_band(UIController::_ui_top_reserved_for_user_levels_progress_bar_default_pixels_y,
                                      UIController::_ui_top_reserved_for_buttons_bar_in_default_pixels_y));
    Node& popups = kit.make_slot(window, Slot::game_popups);
    game._ui_popup_message_to_user = &kit.popup(popups, "messages");
    game._ui_popup_remove_window = &kit.popup(popups, "offers");
    game._ui_popup_notices = &kit.popup(popups, "notices");
    // The frames must be assigned before this, because add_notices() takes its frame from the
    // game.
    add_notices(kit, game);
    add_battle_messages(kit, *game._ui_popup_message_to_user);

    build_game_top_bar(context, game);
    add_continue_button(kit, game);
    add_chapter_overlay(kit, window, game);
    // The top bar, the continue button and the chapter overlay became children of the window after
    // this slot did, and would otherwise cover the pop-ups.
    popups.set_sibling_index(window.child_count());
}

} // namespace tw
