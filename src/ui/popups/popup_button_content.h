#pragma once

#include "engine/color.h"
#include "engine/signal.h"

#include <string>

namespace tw {

/// One button of a pop-up. A colour without alpha counts as not set.
struct PopupButtonContent {
    std::string _text;
    /// What the button is known by: "popup/<name>". The one that merely dismisses the pop-up is "close", and the
    /// back key presses it.
    std::string _name;
    Color _color_background = colors::clear;
    Color _color_text = colors::clear;
    /// May be empty.
    Callback _action;
    /// Pulses while it shows.
    bool _is_auto_squash = false;
    bool _is_close_window = true;
};

/// The colour of a pop-up's content, or the fallback where it is not set.
[[nodiscard]] constexpr Color set_or(Color color, Color fallback) {
    return color.a > 0.0F ? color : fallback;
}

} // namespace tw
