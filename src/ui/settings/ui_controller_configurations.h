#pragma once

#include "core/save/format/save_records.h"
#include "engine/color.h"
#include "ui/windows/ui_window.h"

#include <array>
#include <string>

namespace tw {

class Button;
class Dropdown;
class Slider;
class Text;
class Toggle;
class UICustomizedElement;
struct ApplicationInfo;

/// A button that is grey while what it switches is off. Its icon changes too, so that colour is not the only sign.
struct UIConfigurationOnOffButton {
    UICustomizedElement* _element = nullptr;
    std::string _icon_on;
    std::string _icon_off;

    void show(bool is_on) const;
};

/// The row of the music or of the sound effects.
struct UIConfigurationVolumeSlider {
    Slider* _slider = nullptr;
    UICustomizedElement* _ui_customization_slider = nullptr;
    UIConfigurationOnOffButton _ui_customization_button;

    void show(bool is_on) const;
};

/// The row of one day's reminder.
struct UIConfigurationReminderVisual {
    Toggle* _configuration_reminders_toggle_enabled = nullptr;
    Dropdown* _configuration_reminders_dropdown_hours = nullptr;
    Dropdown* _configuration_reminders_dropdown_minutes = nullptr;
};

/// The settings window. Its controls call the game flow, which keeps the switches and calls back with their new
/// states; the reminder days it edits in the save itself. Its builder fills the fields and connects the buttons.
class UIControllerConfigurations final : public UIWindow {
public:
    static constexpr int hour_options = 24;
    static constexpr int minute_options = 12;

    UIControllerConfigurations(Components& components, const ApplicationInfo& application);

    /// The hour list starts at six in the morning; the minute list goes in steps of five.
    [[nodiscard]] static int from_dropdown_index_to_hour(int index);
    [[nodiscard]] static int from_hour_to_dropdown_index(int hour);
    [[nodiscard]] static int from_dropdown_index_to_minutes(int index);
    [[nodiscard]] static int from_minutes_to_dropdown_index(int minutes);

    /// Shows what is saved, and only then starts to follow the sliders, the toggles and the reminders' dropdowns.
    void init();

    void configurations_music_update_is_on(bool is_music_on);
    void configurations_sound_update_is_on(bool is_sounds_on);
    void configurations_music_indication_update(std::string song_indication);
    void configurations_reminders_update_is_on(bool is_reminders_on);
    void configurations_options_update_time(bool is_on);

    void button_configurations_music_toggle();
    void button_configurations_music_skip_next();
    void button_configurations_sound_toggle();
    void button_configurations_reminders_toggle();
    void version_button_pressed();
    void button_configurations_contact_us();
    /// Only clicks: the dropdowns themselves change the themes.
    void button_configurations_theme_select(int theme_index);
    void button_configurations_back();

    UIConfigurationVolumeSlider _configuration_music_volume_slider;
    Text* _settings_music_indication_text = nullptr;
    Button* _configuration_music_skip_next_button = nullptr;
    UIConfigurationVolumeSlider _configuration_sound_volume_slider;

    /// From Sunday to Saturday.
    std::array<UIConfigurationReminderVisual, days_in_week> _configuration_reminders_for_week;
    UIConfigurationOnOffButton _configuration_reminders_button;
    /// The normal colour of a day's controls while it reminds, and while it does not.
    Color _configurations_reminders_color_day_enabled = colors::white;
    Color _configurations_reminders_color_day_disabled = colors::white;
    /// Since the window opened; the window manager resets it, and reports it on closing.
    bool _is_reminders_changed = false;

    /// Null in a game that shows no play time.
    Toggle* _configuration_option_show_time = nullptr;
    Text* _version_label_text = nullptr;

private:
    void slider_configurations_music_volume_changed(float volume);
    void slider_configurations_sound_volume_changed(float volume);
    [[nodiscard]] int last_song_id() const;

    void configurations_reminders_connect_listeners(std::size_t day);
    void configuration_reminders_update_days();
    void configurations_reminders_color_day(std::size_t day, bool is_enable);
    void toggle_configurations_reminders_is_on_changed(std::size_t day, bool is_on);
    void change_reminder_time(std::size_t day, int NotificationTime::*field, int value);
    [[nodiscard]] NotificationTime& saved_day(std::size_t day) const;
    void record_reminders();

    const ApplicationInfo& _application;
};

} // namespace tw
