#pragma once

#include "core/levels/current_level_data.h"
#include "engine/scene/component.h"
#include "services/analytics/analytics_sink.h"

#include <memory>
#include <string_view>

namespace tw {

enum class UIWindowName : int;

/// The one home of the analytics vocabulary: every event's name and parameters. Each event goes to all sinks, in
/// the order in which they were added.
class AnalyticsManager final : public Component {
public:
    void add_sink(std::unique_ptr<AnalyticsSink> sink);

    void event_level_start(GameMode game_mode, int level_number);
    void event_level_end(const CurrentLevelData& level, bool is_level_completed);
    void event_restart(const CurrentLevelData& level);
    void event_window_opened(UIWindowName window_id);
    void event_promotional_clicked(int app_promotion_index, int promotional_message_index);

    // These put their own prefix before `name`.
    void event_configuration(std::string_view name, int arg);
    void event_configuration(std::string_view name, int arg1, int arg2);
    void event_rating(std::string_view name, int rating_pressed_by_user);
    void event_rating(std::string_view name, int stars_pressed_by_user, int later_times);
    void event_hint(std::string_view name, const CurrentLevelData& level);
    void event_drawer(std::string_view name, const CurrentLevelData& level);

    void generate_event_without_arguments(std::string event_name);

private:
    void generate_event_generic(std::string event_name, AnalyticsEvent::Parameters parameters);

    std::vector<std::unique_ptr<AnalyticsSink>> _sinks;
};

} // namespace tw
