#pragma once

#include "engine/scene/component.h"
#include "engine/signal.h"

#include <array>
#include <optional>
#include <string>

namespace tw {

class UIPopupWindowControl;
struct Components;

/// The values are the places of the flags in the save file.
enum class AwardIndexes { end_captured, all_captured, all_full };

inline constexpr std::array all_awards{AwardIndexes::end_captured, AwardIndexes::all_captured, AwardIndexes::all_full};

/// "new_king", "capture_all" or "greatest_kingdom".
[[nodiscard]] std::string award_message(AwardIndexes award);
/// The pop-up that praises an award that is held, or says how to earn one that is not.
[[nodiscard]] std::string award_popup_id(AwardIndexes award, bool is_held);

/// The three awards of the map: for a capital, for every location, and for every location at full strength. They
/// are won in battles, so the pop-up of a new one waits for the player's return to the map.
class MapAwardsController final : public Component {
public:
    MapAwardsController(Components& components, UIPopupWindowControl& popup_window_control)
        : _components(components), _popup_window_control(popup_window_control) {}

    /// Takes the flags from the saved map.
    void upgrade_by_awards();
    /// Nothing happens when it is held already.
    void record_award(AwardIndexes award);
    void record_award_end_captured() { record_award(AwardIndexes::end_captured); }
    void record_award_all_captured() { record_award(AwardIndexes::all_captured); }
    void record_award_all_full() { record_award(AwardIndexes::all_full); }
    [[nodiscard]] bool is_award_held(AwardIndexes award) const;
    [[nodiscard]] bool is_award_end_captured() const { return is_award_held(AwardIndexes::end_captured); }
    [[nodiscard]] bool is_award_all_captured() const { return is_award_held(AwardIndexes::all_captured); }
    [[nodiscard]] bool is_award_all_full() const { return is_award_held(AwardIndexes::all_full); }

    void award_show(AwardIndexes award) const;
    void award_hide() const;
    void pop_up_request(AwardIndexes award) { _pop_up_award_index = award; }
    void pop_up_clear() { _pop_up_award_index.reset(); }
    void pop_up_show_if_need();

    void ui_pressed_on_award_button(AwardIndexes award) const;
    void ui_pressed_close_button() const;

    Signal<> _on_awards_changed;

private:
    Components& _components;
    UIPopupWindowControl& _popup_window_control;
    std::array<bool, all_awards.size()> _awards{};
    std::optional<AwardIndexes> _pop_up_award_index;
};

} // namespace tw
