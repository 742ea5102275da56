/*
 * Keeps track of the awards held on the map and shows their pop-ups. The saved map is the source
 * of truth: record_award() sets the flag there, writes it, and then refreshes _awards, the copy
 * that answers queries. The pop-up of a new award waits in _pop_up_award_index until
 * pop_up_show_if_need() is called.
 */
#include "map/map_awards_controller.h"

#include "core/components.h"
#include "core/save/controller/persistent_data_controller.h"
#include "map/records/map_state.h"
#include "presentation/sound/audio_effects.h"
#include "ui/popups/ui_popup_window_control.h"
#include "ui/windows/ui_controller.h"

namespace tw {

std::string award_message(AwardIndexes award) {
    // The order must follow AwardIndexes, whose value is the index here.
    constexpr std::array messages{"new_king", "capture_all", "greatest_kingdom"};
    return messages.at(static_cast<std::size_t>(award));
}

std::string award_popup_id(AwardIndexes award, bool is_held) {
    return award_message(award) + (is_held ? "_after" : "_before");
}

void MapAwardsController::upgrade_by_awards() {
    const std::shared_ptr<MapState> saved = _components._persistent_data_controller->get_map_state();
    for (std::size_t index = 0; index < _awards.size(); ++index) {
        // A save with fewer flags, or no save at all, counts the rest as not held.
        _awards[index] = saved && index < saved->_awards.size() && saved->_awards[index];
    }
    _on_awards_changed.emit();
}

void MapAwardsController::record_award(AwardIndexes award) {
    if (is_award_held(award)) {
        return;
    }
    // Only one request is kept, so a second award won before the pop-up shows replaces the first.
    pop_up_request(award);
    PersistentDataController& save = *_components._persistent_data_controller;
    if (const std::shared_ptr<MapState> saved = save.get_map_state()) {
        const auto index = static_cast<std::size_t>(award);
        // Grows the list but never shortens it: index 2 on an empty list gives three flags, the
        // first two false.
        saved->_awards.resize(std::max(saved->_awards.size(), index + 1));
        saved->_awards[index] = true;
        save.record_map_state(saved, true);
    }
    upgrade_by_awards();
}

bool MapAwardsController::is_award_held(AwardIndexes award) const {
    return _awards.at(static_cast<std::size_t>(award));
}

void MapAwardsController::award_show(AwardIndexes award) const {
    _popup_window_control.show(true, award_popup_id(award, is_award_held(award)));
}

void MapAwardsController::award_hide() const {
    _popup_window_control.show(false);
}

void MapAwardsController::pop_up_show_if_need() {
    if (_pop_up_award_index) {
        award_show(*_pop_up_award_index);
        pop_up_clear();
    }
}

void MapAwardsController::ui_pressed_on_award_button(AwardIndexes award) const {
    _components._ui_controller->buttons_common_start();
    _components._audio_effects->play_ui_ta_da();
    award_show(award);
}

void MapAwardsController::ui_pressed_close_button() const {
    _components._ui_controller->buttons_common_start();
    award_hide();
}

} // namespace tw
