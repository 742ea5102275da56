#pragma once

#include "core/flow/level_complete_callback.h"
#include "engine/scene/component.h"

#include <string_view>

namespace tw {

class UILevelResultControl;
class UIPopupWindowControl;

/// Shows the haul of a won level, and hands the player's choice of how to go on back to the game flow.
class LevelResultManager final : public Component {
public:
    static constexpr std::string_view _pop_up_window_results_id = "results";

    LevelResultManager(UIPopupWindowControl& popup_results, UILevelResultControl& ui_level_result_control);

    void show_results(int results, LevelCompleteCallback on_complete);
    /// Takes the question back, for a level that is left in another way.
    void hide_results();
    void ui_user_acknowledged_game_result_play_next() { complete(false); }
    void ui_user_acknowledged_game_result_replay_same() { complete(true); }

private:
    void complete(bool is_replay_same_level);

    UIPopupWindowControl& _popup_results;
    UILevelResultControl& _ui_level_result_control;
    LevelCompleteCallback _complete_function;
};

} // namespace tw
