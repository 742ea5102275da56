#include "core/components.h"
#include "core/flow/gameplay_manager.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/toggle.h"
#include "services/analytics/analytics_manager.h"
#include "ui/settings/ui_controller_configurations.h"

namespace tw {
namespace {

constexpr int first_hour = 6;
constexpr int minutes_step = 5;

} // namespace

int UIControllerConfigurations::from_dropdown_index_to_hour(int index) {
    return (index + first_hour) % hour_options;
}

int UIControllerConfigurations::from_hour_to_dropdown_index(int hour) {
    return (hour % hour_options + hour_options - first_hour) % hour_options;
}

int UIControllerConfigurations::from_dropdown_index_to_minutes(int index) {
    return index * minutes_step;
}

int UIControllerConfigurations::from_minutes_to_dropdown_index(int minutes) {
    return minutes / minutes_step;
}

void UIControllerConfigurations::configurations_reminders_update_is_on(bool is_reminders_on) {
    _configuration_reminders_button.show(is_reminders_on);
    configuration_reminders_update_days();
}

void UIControllerConfigurations::button_configurations_reminders_toggle() {
    play_click();
    _components._analytics_manager->event_configuration("reminders_changed", 0);
    _components._gameplay_manager->from_ui_callback_configuration_reminders_toggle();
    _is_reminders_changed = true;
}

void UIControllerConfigurations::configurations_reminders_connect_listeners(std::size_t day) {
    const UIConfigurationReminderVisual& row = _configuration_reminders_for_week.at(day);
    row._configuration_reminders_toggle_enabled->_on_value_changed.connect(
        *this, [this, day](bool is_on) { toggle_configurations_reminders_is_on_changed(day, is_on); });
    row._configuration_reminders_dropdown_hours->_on_value_changed.connect(*this, [this, day](int index) {
        change_reminder_time(day, &NotificationTime::_hour, from_dropdown_index_to_hour(index));
    });
    row._configuration_reminders_dropdown_minutes->_on_value_changed.connect(*this, [this, day](int index) {
        change_reminder_time(day, &NotificationTime::_minute, from_dropdown_index_to_minutes(index));
    });
}

void UIControllerConfigurations::configuration_reminders_update_days() {
    const bool is_week_on = _components._persistent_data_controller->get_notifications()->_is_enabled;
    for (std::size_t day = 0; day < _configuration_reminders_for_week.size(); ++day) {
        // Silently: a saved 7:32 shows as 7:30, and must stay what it is.
        const UIConfigurationReminderVisual& row = _configuration_reminders_for_week.at(day);
        const NotificationTime& time = saved_day(day);
        row._configuration_reminders_toggle_enabled->set_on_without_notify(time._is_on);
        row._configuration_reminders_dropdown_hours->set_value_without_notify(from_hour_to_dropdown_index(time._hour));
        row._configuration_reminders_dropdown_minutes->set_value_without_notify(
            from_minutes_to_dropdown_index(time._minute));
        configurations_reminders_color_day(day, is_week_on && time._is_on);
    }
}

void UIControllerConfigurations::configurations_reminders_color_day(std::size_t day, bool is_enable) {
    const UIConfigurationReminderVisual& row = _configuration_reminders_for_week.at(day);
    const Color color =
        is_enable ? _configurations_reminders_color_day_enabled : _configurations_reminders_color_day_disabled;
    row._configuration_reminders_toggle_enabled->set_normal_color(color);
    row._configuration_reminders_dropdown_hours->set_normal_color(color);
    row._configuration_reminders_dropdown_minutes->set_normal_color(color);
}

void UIControllerConfigurations::toggle_configurations_reminders_is_on_changed(std::size_t day, bool is_on) {
    if (std::exchange(saved_day(day)._is_on, is_on) == is_on) {
        return;
    }
    record_reminders();
    configurations_reminders_color_day(day, is_on);
    if (is_on && !_components._persistent_data_controller->get_notifications()->_is_enabled) {
        button_configurations_reminders_toggle();
    }
}

void UIControllerConfigurations::change_reminder_time(std::size_t day, int NotificationTime::*field, int value) {
    if (std::exchange(saved_day(day).*field, value) != value) {
        record_reminders();
        _configuration_reminders_for_week.at(day)._configuration_reminders_toggle_enabled->set_on(true);
    }
}

NotificationTime& UIControllerConfigurations::saved_day(std::size_t day) const {
    return _components._persistent_data_controller->get_notifications()->_notification_time_for_week.at(day);
}

void UIControllerConfigurations::record_reminders() {
    PersistentDataController& save = *_components._persistent_data_controller;
    save.record_notifications(save.get_notifications(), false);
    _is_reminders_changed = true;
}

} // namespace tw
