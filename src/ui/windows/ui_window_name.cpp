/*
 * Turns a window into its enumerator's name, as a view of a string literal that stays valid for
 * the whole run.
 */
#include "ui/windows/ui_window_name.h"

namespace tw {

std::string_view to_string(UIWindowName window) {
    // Without a default case, a compiler can warn when a new window has no name here.
    switch (window) {
    case UIWindowName::none:
        return "none";
    case UIWindowName::main:
        return "main";
    case UIWindowName::game:
        return "game";
    case UIWindowName::configurations:
        return "configurations";
    case UIWindowName::level_end_success:
        return "level_end_success";
    case UIWindowName::level_end_failure:
        return "level_end_failure";
    case UIWindowName::levels:
        return "levels";
    case UIWindowName::achievements:
        return "achievements";
    case UIWindowName::before_ads:
        return "before_ads";
    case UIWindowName::map:
        return "map";
    }
    // Reached by a number that names no window, such as 7.
    return {};
}

} // namespace tw
