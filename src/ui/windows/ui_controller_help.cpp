/*
 * Shows and hides the help page through its own node; only the button handlers play the click.
 */
#include "ui/windows/ui_controller_help.h"

namespace tw {

void UIControllerHelp::show_help_window() {
    node().set_active(true);
}

void UIControllerHelp::from_ui_show_help_window() {
    play_click();
    show_help_window();
}

void UIControllerHelp::ui_button_help_close() {
    play_click();
    node().set_active(false);
}

} // namespace tw
