#pragma once

#include "core/utilities/random_range.h"
#include "engine/color.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace tw {

class Notifications;
struct NotificationWeek;

struct NotificationsCollection {
    std::vector<std::string> _notifications;
};

struct NotificationsDefinition {
    std::string _app_name_lowercase_underscores;
    std::string _app_name_uppercase_spaces;
    Color _small_icon_color;
    std::vector<NotificationsCollection> _notifications_collections_list;
};

/// Schedules the reminders that invite the player back: at most one for each day of the week, repeated weekly.
class NotificationsManager final : public Component {
public:
    NotificationsManager(Notifications& service, NotificationsDefinition definition);

    /// Does nothing in a game without reminder texts.
    void init(const NotificationWeek& week);
    /// Replaces all that is scheduled, and reseeds the scene's generator.
    void update_notifications(const NotificationWeek& week);
    /// Every text is as likely as any other. There must be one.
    [[nodiscard]] const std::string& get_random_message() const;

private:
    void send(DateTime fire_time);

    Notifications& _service;
    NotificationsDefinition _definition;
    /// Drawn when the scene is built, so that the seed which a run was given outlasts the reseeding.
    std::int32_t _instance_id;
    std::string _main_channel_name;
    std::vector<IntRange> _collection_weights;
};

} // namespace tw
