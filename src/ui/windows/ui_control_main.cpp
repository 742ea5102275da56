/*
 * Turns the main menu's presses into calls on the gameplay manager and the window controller.
 * Buttons that lead to another window share leave_for(), which names main as the window to close.
 * Those that start a level share start_playing(), which leaves the window change to a callback
 * that receives the ad status. The difficulty slider reports through one method and is set
 * silently through another, so the two do not feed each other.
 */
#include "ui/windows/ui_control_main.h"

#include "core/components.h"
#include "core/features/features.h"
#include "core/flow/gameplay_manager.h"
#include "engine/text/text.h"
#include "engine/widgets/slider.h"
#include "services/promotion/promotional_board_controller.h"
#include "ui/windows/ui_control_levels.h"
#include "ui/windows/ui_controller.h"

namespace tw {

void UIControlMain::on_enable() {
    update_news_message();
}

void UIControlMain::button_main_play() {
    play_click();
    const GameplayManager& flow = *_components._gameplay_manager;
    const GameMode last = flow.from_ui_callback_get_last_game_mode();
    // A last mode with no levels gives way to the first one, and the next level is then looked up
    // for the mode chosen here.
    const GameMode mode = flow.from_ui_callback_get_levels_amount(last) > 0 ? last : GameMode::GAME_MODE_FIRST;
    start_playing(static_cast<int>(mode), flow.get_next_level_to_play(mode));
}

void UIControlMain::button_main_levels() {
    // The list is filled before its window opens, and forced, so it is rebuilt even when this mode
    // already shows.
    _components._ui_control_levels->init_levels_content(
        true, _components._gameplay_manager->from_ui_callback_get_last_game_mode());
    leave_for(UIWindowName::levels);
}

void UIControlMain::button_main_map() {
    leave_for(UIWindowName::map);
}

void UIControlMain::button_main_configurations() {
    leave_for(UIWindowName::configurations);
}

void UIControlMain::button_main_achievements() {
    leave_for(UIWindowName::achievements);
}

void UIControlMain::leave_for(UIWindowName window) {
    play_click();
    _components._ui_controller->windows_transition(UIWindowName::main, window);
}

void UIControlMain::button_main_select_level_from_first_game_mode(int level) {
    play_click();
    start_playing(static_cast<int>(GameMode::GAME_MODE_FIRST), level);
}

void UIControlMain::button_main_select_level_by_game_mode(int game_mode) {
    play_click();
    // Where this feature is on, the press clicks and starts nothing.
    if (!_components._features->is_support(Feature::build_flavor_ardrell)) {
        start_playing(game_mode, 0);
    }
}

void UIControlMain::start_playing(int game_mode, int level) {
    // No window changes here: the bound callback does that when it is called with an ad status.
    _components._gameplay_manager->from_ui_callback_start_playing(
        std::bind_front(&UIController::callback_from_main_game_mode_button, _components._ui_controller),
        static_cast<GameMode>(game_mode), level);
}

void UIControlMain::slider_main_difficulty_change_from_ui(float difficulty_normalized) {
    _components._gameplay_manager->from_ui_callback_difficulty_change(difficulty_normalized);
}

void UIControlMain::slider_main_difficulty_update(float new_value) {
    if (_slider_difficulty != nullptr) {
        _slider_difficulty->set_value_without_notify(new_value);
    }
}

void UIControlMain::update_news_message() {
    const int drawn = random().range(0, static_cast<int>(_news_message.size()));
    // The list must hold at least one message, since at() throws on an empty one.
    _news_message_on_main_window->set_text(_news_message.at(drawn));
}

void UIControlMain::update_promotional_message() {
    _components._promotional_board->show(true);
}

} // namespace tw
