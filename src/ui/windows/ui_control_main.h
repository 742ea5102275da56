#pragma once

#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_name.h"

#include <string>
#include <vector>

namespace tw {

class Slider;
class Text;

/// The main menu: starts play, opens the other windows, and carries the difficulty and a random quip.
class UIControlMain final : public UIWindow {
public:
    using UIWindow::UIWindow;

    /// Goes on where the player left off.
    void button_main_play();
    void button_main_levels();
    void button_main_map();
    void button_main_configurations();
    void button_main_achievements();
    /// For the game whose buttons name a level each.
    void button_main_select_level_from_first_game_mode(int level);
    void button_main_select_level_by_game_mode(int game_mode);

    void slider_main_difficulty_change_from_ui(float difficulty_normalized);
    /// Shows the difficulty without reporting it as the player's choice.
    void slider_main_difficulty_update(float new_value);
    void update_news_message();
    void update_promotional_message();

    /// Null in a game without a difficulty.
    Slider* _slider_difficulty = nullptr;
    Text* _news_message_on_main_window = nullptr;
    std::vector<std::string> _news_message;

private:
    void on_enable() override;
    void leave_for(UIWindowName window);
    void start_playing(int game_mode, int level);
};

} // namespace tw
