/*
 * Switches a whole bar of buttons between taking and ignoring presses in one call, skipping the
 * slots that its window left null.
 */
#include "ui/widgets/buttons_bar.h"

#include "engine/widgets/button.h"

namespace tw {

void ButtonsBar::interactable(bool is_interactable) const {
    for (Button* button : {_button_menu_back, _button_menu, _button_map, _button_settings, _button_levels, _button_back,
                           _button_next, _button_restart, _button_hint}) {
        if (button != nullptr) {
            button->set_interactable(is_interactable);
        }
    }
}

} // namespace tw
