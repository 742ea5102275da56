/*
 * Builds the window for a lost level, with a character, some words and two buttons that pass their
 * presses to the UIController. The window is registered there, and the character's image with the
 * shuffler, so both must exist beforehand.
 */
#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "app/windows/windows.h"
#include "presentation/scenery/shuffler.h"
#include "ui/windows/ui_controller.h"

namespace tw {

void build_failure_window(SceneContext& context) {
    const Kit kit{context};
    UIController& windows = *context._components._ui_controller;
    Node& window = kit.window("failure");
    windows._window_level_end_failure = &window;

    Node& card = kit.card(window, space::huge);
    context._components._shuffler->_graphic_to_options_fail_character._graphic_image = &add_character(kit, card);
    kit.heading(card, "Not this time");
    kit.paragraph(card, "Take a breath, and have another go.");
    Kit::gap(card, 0.0F);
    kit.button(card, {._id = "failure/try_again", ._text = "Try again", ._icon = "replay", ._action = [&windows] {
                          windows.button_level_end_failure_try_again();
                      }});
    // The back key does what this button does and leads to the menu, so pressing it does not start
    // another try.
    kit.answer_back_key(window, kit.button(card, {._id = "failure/menu",
                                                  ._text = "Menu",
                                                  ._icon = "home",
                                                  ._action = [&windows] { windows.button_failure_menu(); },
                                                  ._kind = UICustomizationElementType::button_small}));
}

} // namespace tw
