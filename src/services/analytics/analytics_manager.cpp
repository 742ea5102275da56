/*
 * Turns calls from the game into named events with integer parameters and hands them to the sinks.
 * Each event method builds its name and list, and all of them end in generate_event_generic(), the
 * one place that touches the sinks. Parameters keep the order written here, since they travel as a
 * vector of pairs. Nothing is stored: an event raised before a sink is added never reaches that
 * sink.
 */
#include "services/analytics/analytics_manager.h"

namespace tw {

namespace {

// The cast drops the fraction, so 59,999 milliseconds count as 59 seconds.
int seconds_played(const CurrentLevelData& level) {
    return static_cast<int>(static_cast<float>(level._play_time_in_milliseconds) / 1000.0F);
}

// Shared by the restart, hint and drawer events, so a change here alters all three.
AnalyticsEvent::Parameters progress_of(const CurrentLevelData& level) {
    return {{"game_mode", static_cast<int>(level._game_mode)},
            {"level_number", level._level_id},
            {"time_played_in_seconds", seconds_played(level)},
            {"touches", static_cast<int>(level._touches_amount)},
            {"result", level._result}};
}

// Builds names such as "configuration_rate_us" from "configuration_" and "rate_us".
std::string prefixed(std::string prefix, std::string_view name) {
    return prefix.append(name);
}

} // namespace

// Takes ownership. The pointer must not be null, as every event is sent through it unchecked.
void AnalyticsManager::add_sink(std::unique_ptr<AnalyticsSink> sink) {
    _sinks.push_back(std::move(sink));
}

void AnalyticsManager::event_level_start(GameMode game_mode, int level_number) {
    generate_event_generic("level_start", {{"game_mode", static_cast<int>(game_mode)}, {"level_number", level_number}});
}

// Carries the values of progress_of() plus is_successful and hints_used, in an order of its own.
void AnalyticsManager::event_level_end(const CurrentLevelData& level, bool is_level_completed) {
    generate_event_generic("level_end", {{"game_mode", static_cast<int>(level._game_mode)},
                                         {"level_number", level._level_id},
                                         {"is_successful", is_level_completed ? 1 : 0},
                                         {"time_played_in_seconds", seconds_played(level)},
                                         {"touches", static_cast<int>(level._touches_amount)},
                                         {"hints_used", static_cast<int>(level._hints_used)},
                                         {"result", level._result}});
}

void AnalyticsManager::event_restart(const CurrentLevelData& level) {
    generate_event_generic("restart", progress_of(level));
}

void AnalyticsManager::event_window_opened(UIWindowName window_id) {
    generate_event_generic("window_opened", {{"window_id", static_cast<int>(window_id)}});
}

void AnalyticsManager::event_promotional_clicked(int app_promotion_index, int promotional_message_index) {
    generate_event_generic("promotional_clicked", {{"app_promotion_index", app_promotion_index},
                                                   {"promotional_message_index", promotional_message_index}});
}

void AnalyticsManager::event_configuration(std::string_view name, int arg) {
    generate_event_generic(prefixed("configuration_", name), {{"arg", arg}});
}

// The number of arguments decides the keys: one value is sent as "arg", two as "arg1" and "arg2",
// under the same event name.
void AnalyticsManager::event_configuration(std::string_view name, int arg1, int arg2) {
    generate_event_generic(prefixed("configuration_", name), {{"arg1", arg1}, {"arg2", arg2}});
}

void AnalyticsManager::event_rating(std::string_view name, int rating_pressed_by_user) {
    generate_event_generic(prefixed("rating_", name), {{"rating_pressed_by_user", rating_pressed_by_user}});
}

// Here the first number is sent as "stars_pressed_by_user", not as "rating_pressed_by_user" like
// in the shorter overload.
void AnalyticsManager::event_rating(std::string_view name, int stars_pressed_by_user, int later_times) {
    generate_event_generic(prefixed("rating_", name),
                           {{"stars_pressed_by_user", stars_pressed_by_user}, {"later_times", later_times}});
}

void AnalyticsManager::event_hint(std::string_view name, const CurrentLevelData& level) {
    generate_event_generic(prefixed("hint_", name), progress_of(level));
}

void AnalyticsManager::event_drawer(std::string_view name, const CurrentLevelData& level) {
    generate_event_generic(prefixed("drawer_", name), progress_of(level));
}

// The name goes out as given, without a prefix.
void AnalyticsManager::generate_event_without_arguments(std::string event_name) {
    generate_event_generic(std::move(event_name), {});
}

// Builds the event once and lends it to each sink in turn. An exception from one sink would keep
// the event from those after it.
void AnalyticsManager::generate_event_generic(std::string event_name, AnalyticsEvent::Parameters parameters) {
    const AnalyticsEvent event{std::move(event_name), std::move(parameters)};
    for (const auto& sink : _sinks) {
        sink->send(event);
    }
}

} // namespace tw
