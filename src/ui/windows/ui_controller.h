#pragma once

#include "engine/scene/component.h"
#include "services/ads/ads_loading_status.h"
#include "ui/windows/ui_window_name.h"

namespace tw {

struct Components;

/// The window manager. One full-screen window is open at a time, and every change goes through
/// windows_transition(), whose caller names the window to close. Where a video ad may interrupt a change, the router
/// puts the curtain between the two windows.
class UIController final : public Component {
public:
    static constexpr float _ui_top_reserved_for_buttons_bar_in_default_pixels_y = 108.0F;
    static constexpr float _ui_top_reserved_for_user_levels_progress_bar_default_pixels_y = 108.0F;

    explicit UIController(Components& components) : _components(components) {}

    /// Opens the main menu.
    void init();
    void windows_transition(UIWindowName window_to_close, UIWindowName window_to_open);
    /// Goes straight to the destination when no ad is required; else to the curtain before the ad, and on after it.
    void windows_transitions_according_ads_loading_status(const AdsLoadingStatus& ads_loading_status,
                                                          UIWindowName window_origin, UIWindowName window_destination);
    /// The window that was opened last.
    [[nodiscard]] UIWindowName open_window() const { return _open_window; }
    /// Where the settings and the achievements return to.
    [[nodiscard]] UIWindowName back_window() const { return _back_window; }

    void callback_from_main_game_mode_button(const AdsLoadingStatus& status);
    void callback_from_callback_level_end_start_next(const AdsLoadingStatus& status);
    void callback_from_hint_commercial_approval(const AdsLoadingStatus& status);
    void callback_from_button_level_end_failure_try_again(const AdsLoadingStatus& status);

    void game_background_update();
    void game_interface_user_control_lock(bool is_lock);
    [[nodiscard]] bool is_user_control_locked() const { return _is_lock_user_control; }
    void hint_done();
    void game_ended_after_last_level();
    void level_failed();

    /// Plays the click.
    void buttons_common_start() const;
    /// How much of the screen's top the interface covers, in reference pixels.
    [[nodiscard]] float get_ui_top_preserved_in_default_pixels_y(bool is_in_game_window) const;
    void set_active_raycast_blocker_for_ads(bool is_active);
    void show_connection_warning_on_main_window(bool should_show);
    /// The menus share a background noise.
    void window_main_background_set_active(bool is_active);

    void button_failure_menu();
    void button_level_end_failure_try_again();
    void button_level_end_next();
    void button_achievements_back();

    Node* _window_main = nullptr;
    Node* _window_game = nullptr;
    Node* _window_configurations = nullptr;
    Node* _window_level_end_failure = nullptr;
    Node* _window_levels = nullptr;
    Node* _window_achievements = nullptr;
    Node* _window_before_ads = nullptr;
    Node* _main_connection_warning_object = nullptr;
    /// Shows behind the menus, in a game that has no scenery. May be null.
    Node* _window_main_background = nullptr;
    Node* _raycast_blocker_for_ads = nullptr;
    /// From the hint button until hint_done().
    bool _is_in_hint_now = false;

private:
    void window_close(UIWindowName window);
    void window_open(UIWindowName previous_window, UIWindowName window);
    void menu_show(Node* window, bool is_show);

    Components& _components;
    UIWindowName _open_window = UIWindowName::none;
    UIWindowName _back_window = UIWindowName::main;
    bool _is_lock_user_control = false;
    bool _is_active_window_main_background = false;
    bool _is_showing_connection_warning_on_main_window = false;
};

} // namespace tw
