/*
 * Switches a window between its alternative sets of top buttons and looks up the parts of a set by
 * type. Both narrower getters go through top_buttons_data_get(), so a missing set reaches the
 * caller as null.
 */
#include "ui/windows/ui_window.h"

#include "core/components.h"
#include "ui/windows/ui_controller.h"

#include <algorithm>

namespace tw {

void UIWindow::top_buttons_change(TopButtonsType type) {
    for (const TopButtonsData& set : _top_buttons_data_list) {
        if (set._top_buttons_game_object != nullptr) {
            set._top_buttons_game_object->set_active(set._type == type);
        }
        // An object listed in two sets ends up as the later set leaves it.
        for (Node* supported : set._supported_game_objects_list) {
            supported->set_active(set._type == type);
        }
    }
}

const TopButtonsData* UIWindow::top_buttons_data_get(TopButtonsType type) const {
    const auto found = std::ranges::find(_top_buttons_data_list, type, &TopButtonsData::_type);
    // This points into the list itself, so adding or removing sets can invalidate it.
    return found != _top_buttons_data_list.end() ? &*found : nullptr;
}

Node* UIWindow::top_buttons_get(TopButtonsType type) const {
    const TopButtonsData* set = top_buttons_data_get(type);
    return set != nullptr ? set->_top_buttons_game_object : nullptr;
}

const std::vector<Node*>* UIWindow::supported_game_objects_list_get(TopButtonsType type) const {
    const TopButtonsData* set = top_buttons_data_get(type);
    return set != nullptr ? &set->_supported_game_objects_list : nullptr;
}

void UIWindow::play_click() const {
    _components._ui_controller->buttons_common_start();
}

} // namespace tw
