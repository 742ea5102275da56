#pragma once

#include "ui/windows/ui_window.h"

namespace tw {

/// The page that teaches the rule. It lies over whichever window is open, and its own node is the page.
class UIControllerHelp final : public UIWindow {
public:
    using UIWindow::UIWindow;

    void show_help_window();
    void from_ui_show_help_window();
    void ui_button_help_close();
    [[nodiscard]] bool is_showing() const { return node().is_active(); }
};

} // namespace tw
