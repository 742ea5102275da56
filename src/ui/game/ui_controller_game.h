#pragma once

#include "core/features/game_mode.h"
#include "core/flow/level_complete_callback.h"
#include "core/save/format/booster_type.h"
#include "engine/tween/tween.h"
#include "services/ads/ads_loading_status.h"
#include "ui/game/battle_display.h"
#include "ui/game/ui_metrics_data.h"
#include "ui/windows/ui_window.h"

#include <cstdint>
#include <vector>

namespace tw {

class Button;
class CanvasGroup;
class Image;
class UIControllerGameOverlay;
class UIPopupWindowControl;
struct GameModesDescriptionHolder;

/// The display around the board while a level runs: the top bar, the metrics, the offers and the continue button.
/// While it is open the board shows and the play time runs.
class UIControllerGame final : public UIWindow {
public:
    UIControllerGame(Components& components, const GameModesDescriptionHolder& game_modes_description)
        : UIWindow(components), _game_modes_description(game_modes_description) {}

    void set_game_label_level_touches_text(std::uint32_t touches);
    void set_game_label_level_points_text(int points, bool force_update);
    void set_game_label_level_time_text(int minutes, int seconds);
    void game_panel_metrics_show(bool is_show);
    void set_game_metrics_by_game_mode(GameMode game_mode);
    void set_enabled_to_game_item_clear_image(bool is_enabled);
    void time_on_screen_update(bool is_show);
    void ui_update_result(int result);

    void show_hint_commercial_approval(bool is_show);
    void show_hint_commercial_warning(bool is_show);
    void ui_popup_message_to_user_hide();
    /// Go through UIController::game_interface_user_control_lock().
    void game_user_control_change(bool is_lock);
    void button_game_continue_show(LevelCompleteCallback button_game_continue_action, bool is_show_win);
    /// Shows the next-level button, in a game that has one.
    void button_game_next_show(bool is_show);
    /// Disables the back-level button, in a game that has one, on a level with none before it.
    void button_game_back_enable(bool has_level_before);

    void metrics_battle_init(std::shared_ptr<const Sprite> location_sprite, UpdateStrength calculate_strength);
    void metrics_battle_show(bool is_show);

    void button_game_menu();
    void button_game_restart();
    void callback_from_button_game_restart(const AdsLoadingStatus& status);
    void button_game_back();
    void button_game_next();
    void button_game_map();
    void button_game_configurations();
    void button_game_hint();
    void button_game_hint_approval_yes();
    void button_game_hint_approval_no();
    void button_game_hint_warning_ok();
    void button_game_drawer_add();
    void button_game_drawer_remove();
    void button_game_drawer_add_booster(BoosterType type);
    void button_game_drawer_booster_for_ad_yes(BoosterType type);
    void button_game_booster_for_ad_no(BoosterType type);
    void button_ads_error_ok();
    void button_game_continue_pressed();

    UIMetricsData _ui_metrics_data;
    Node* _game_panel_metrics = nullptr;
    std::vector<Text*> _game_metrics_icons;
    /// These three lock with the top bar. Each is null in a game without it.
    Button* _game_drawer_remove = nullptr;
    Button* _game_help = nullptr;
    Button* _game_map = nullptr;
    /// Locks the back-level button apart from the bar, so that neither the bar's lock nor the chapter title's gives
    /// it back on a level with none before it. Null in a game without the button.
    CanvasGroup* _game_back_lock = nullptr;
    /// Shows while a dragged tile would be cleared. May be null.
    Image* _game_item_clear_image = nullptr;
    Button* _game_continue_button = nullptr;
    Node* _win_message = nullptr;
    UIControllerGameOverlay* _ui_controller_game_overlay = nullptr;
    /// Null in a game without battles.
    BattleDisplay* _battle_display = nullptr;

    /// For the hint's offer and warning, and the ad that failed.
    UIPopupWindowControl* _ui_popup_notices = nullptr;
    /// For removing a die and for the booster offers.
    UIPopupWindowControl* _ui_popup_remove_window = nullptr;
    UIPopupWindowControl* _ui_popup_message_to_user = nullptr;

private:
    void on_enable() override;
    void on_disable() override;
    /// Gives the rating prompt its chance before the player leaves the level.
    void leave_level(const Callback& after);
    void answer_hint_offer(bool is_approved);
    void show_notice(std::string_view id, bool is_show);
    void callback_from_ads(BoosterType type, const AdsLoadingStatus& status);
    void report_drawer(std::string_view event) const;

    const GameModesDescriptionHolder& _game_modes_description;
    LevelCompleteCallback _button_game_continue_action;
    Sequence _sequence_for_continue_button;
};

} // namespace tw
