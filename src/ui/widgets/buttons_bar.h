#pragma once

#include "engine/scene/component.h"

namespace tw {

class Button;

/// The bar of buttons at the top of a window. Its builder fills in the buttons that the window has.
class ButtonsBar final : public Component {
public:
    void interactable(bool is_interactable) const;

    Button* _button_menu_back = nullptr;
    Button* _button_menu = nullptr;
    Button* _button_map = nullptr;
    Button* _button_settings = nullptr;
    Button* _button_levels = nullptr;
    Button* _button_back = nullptr;
    Button* _button_next = nullptr;
    Button* _button_restart = nullptr;
    Button* _button_hint = nullptr;
    /// The height that the camera keeps free for the bar.
    float _top_reserved_in_default_pixels = 0.0F;
};

} // namespace tw
