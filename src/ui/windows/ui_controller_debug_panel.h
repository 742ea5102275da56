#pragma once

#include "engine/scene/node.h"

namespace tw {

/// Shows and hides a panel of developer's controls.
class UIControllerDebugPanel final : public Component {
public:
    explicit UIControllerDebugPanel(Node& window_debug_panel) : _window_debug_panel(window_debug_panel) {}

    void button_toggle_debug_panel() {
        _is_active_debug_panel = !_is_active_debug_panel;
        _window_debug_panel.set_active(_is_active_debug_panel);
    }

private:
    Node& _window_debug_panel;
    bool _is_active_debug_panel = false;
};

} // namespace tw
