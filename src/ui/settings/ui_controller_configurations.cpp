/*
 * Connects the settings controls to the save, the game flow and analytics. Music and sound presses
 * and slider moves are reported and handed to the game flow without touching the widgets; the
 * switches are redrawn when the configurations_..._update_is_on methods are called with the new
 * state. The play-time option is different: it is recorded here and passed directly to the game
 * window. Leaving the window publishes a request to save what has changed.
 */
#include "ui/settings/ui_controller_configurations.h"

#include "core/components.h"
#include "core/events/save_events.h"
#include "core/flow/gameplay_manager.h"
#include "core/overlay/debug_in_production.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "platform/application.h"
#include "presentation/music/music_controller.h"
#include "presentation/sound/audio_effects.h"
#include "services/analytics/analytics_manager.h"
#include "services/contact/contact_us.h"
#include "ui/game/ui_controller_game.h"
#include "ui/theming/ui_customized_element.h"
#include "ui/windows/ui_controller.h"

namespace tw {
namespace {

constexpr Color skip_button_color = colors::white.with_alpha(0.792F);

int to_percent(float volume) {
    // The fraction is cut off, not rounded, so a volume of 0.756 is reported as 75.
    return static_cast<int>(volume * 100.0F);
}

} // namespace

void UIConfigurationOnOffButton::show(bool is_on) const {
    _element->set_soft_enable(is_on, false);
    _element->parts()._text_component->set_text(icon(is_on ? _icon_on : _icon_off));
}

void UIConfigurationVolumeSlider::show(bool is_on) const {
    _ui_customization_slider->set_soft_enable(is_on, false);
    _ui_customization_button.show(is_on);
}

UIControllerConfigurations::UIControllerConfigurations(Components& components, const ApplicationInfo& application)
    : UIWindow(components), _application(application) {}

void UIControllerConfigurations::init() {
    const PersistentDataController& save = *_components._persistent_data_controller;
    configurations_reminders_update_is_on(save.get_notifications()->_is_enabled);
    for (std::size_t day = 0; day < _configuration_reminders_for_week.size(); ++day) {
        configurations_reminders_connect_listeners(day);
    }

    Slider& music = *_configuration_music_volume_slider._slider;
    // The saved volume is set without notifying, and before the listener is connected, so that
    // opening the settings is not reported as a change by the player. The sound slider below
    // follows the same order.
    music.set_value_without_notify(save.get_music_volume());
    music._on_value_changed.connect(*this,
                                    [this](float volume) { slider_configurations_music_volume_changed(volume); });
    Slider& sound = *_configuration_sound_volume_slider._slider;
    sound.set_value_without_notify(save.get_audio_effects_volume());
    sound._on_value_changed.connect(*this,
                                    [this](float volume) { slider_configurations_sound_volume_changed(volume); });

    // This runs even when the game has no such toggle, because the game window also needs the
    // saved choice.
    configurations_options_update_time(save.get_time_on_screen_is_show());
    if (_configuration_option_show_time != nullptr) {
        _configuration_option_show_time->_on_value_changed.connect(
            *this, [this](bool is_on) { configurations_options_update_time(is_on); });
    }
    _version_label_text->set_text(fmt::format("App: {}, Ver. {}", _application._product_name, _application._version));
}

void UIControllerConfigurations::configurations_music_update_is_on(bool is_music_on) {
    _configuration_music_volume_slider.show(is_music_on);
    Button& skip = *_configuration_music_skip_next_button;
    // Only the normal colour is swapped for the disabled one: the button looks inactive while
    // music is off, but this method does not block presses.
    skip.set_normal_color(is_music_on ? skip_button_color : skip.colors()._disabled);
}

void UIControllerConfigurations::configurations_sound_update_is_on(bool is_sounds_on) {
    _configuration_sound_volume_slider.show(is_sounds_on);
    // The background noise follows the sound effects switch, not the music switch, and the flag is
    // inverted because the call expects whether to mute.
    _components._audio_effects->background_noise_mute(!is_sounds_on);
}

void UIControllerConfigurations::configurations_music_indication_update(std::string song_indication) {
    _settings_music_indication_text->set_text(std::move(song_indication));
}

void UIControllerConfigurations::configurations_options_update_time(bool is_on) {
    if (_configuration_option_show_time != nullptr) {
        // This method is itself the toggle's listener, so a notifying setter could call it again
        // from within. When the toggle was the caller, setting the same value changes nothing.
        _configuration_option_show_time->set_on_without_notify(is_on);
    }
    _components._persistent_data_controller->record_time_on_screen_is_show(is_on, false);
    _components._ui_controller_game->time_on_screen_update(is_on);
}

void UIControllerConfigurations::button_configurations_music_toggle() {
    play_click();
    // The event is sent before the game flow acts, so it carries the song that was last playing at
    // the moment of the press. Skipping to the next song relies on the same order, as the song may
    // change there.
    _components._analytics_manager->event_configuration("music_toggle", last_song_id());
    _components._gameplay_manager->from_ui_callback_configuration_music_toggle();
}

void UIControllerConfigurations::button_configurations_music_skip_next() {
    play_click();
    _components._analytics_manager->event_configuration("music_play_next", last_song_id());
    _components._gameplay_manager->from_ui_callback_configuration_music_skip_next();
}

void UIControllerConfigurations::button_configurations_sound_toggle() {
    play_click();
    _components._analytics_manager->event_configuration("effects_toggle", 0);
    _components._gameplay_manager->from_ui_callback_configuration_sounds_toggle();
}

void UIControllerConfigurations::slider_configurations_music_volume_changed(float volume) {
    // Analytics receives a whole percentage, while the game flow gets the slider's exact value. No
    // click is played, since a single drag can bring many changes.
    _components._analytics_manager->event_configuration("music_volume_changed", to_percent(volume));
    _components._gameplay_manager->from_ui_callback_configuration_music_volume_update(volume);
}

void UIControllerConfigurations::slider_configurations_sound_volume_changed(float volume) {
    _components._analytics_manager->event_configuration("effects_volume_changed", to_percent(volume));
    _components._gameplay_manager->from_ui_callback_configuration_sound_volume_update(volume);
}

int UIControllerConfigurations::last_song_id() const {
    return _components._music_controller->get_last_playing_external();
}

void UIControllerConfigurations::version_button_pressed() {
    play_click();
    _components._debug_in_production->trigger_button_pressed();
}

void UIControllerConfigurations::button_configurations_contact_us() {
    play_click();
    _components._contact_us->launch_mail();
}

void UIControllerConfigurations::button_configurations_theme_select(int /*theme_index*/) {
    play_click();
}

void UIControllerConfigurations::button_configurations_back() {
    play_click();
    // The save request goes out before the transition, while this window is still the current one.
    // It is worded as conditional, so leaving without changes need not write anything.
    hub().publish(EventPersistantDataSaveIfDirty{});
    UIController& windows = *_components._ui_controller;
    windows.windows_transition(UIWindowName::configurations, windows.back_window());
}

} // namespace tw
