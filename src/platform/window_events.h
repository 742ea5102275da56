#pragma once

#include "engine/input/input.h"

#include <variant>
#include <vector>

namespace tw {

class Window;

enum class WindowChange { resized, exposed, minimised, restored, focused, unfocused, quit };

/// Pointer positions are the window's pixels, from the bottom left.
using WindowEvent = std::variant<InputEvent, WindowChange>;

/// What has happened to the window, after sleeping for `timeout` at most until something does. Mouse and touch are
/// one pointer. Closing the window, SIGINT and SIGTERM are all `quit`.
[[nodiscard]] std::vector<WindowEvent> wait_for_events(const Window& window, Duration timeout);

/// Lets the system send typed text, and show its keyboard or input method.
void set_text_input(bool is_wanted);

} // namespace tw
