/*
 * Turns a week's table of switches and times into reminders that repeat weekly on the notification
 * service. The constructor drops empty text collections, init() weighs the rest and registers the
 * channel, and update_notifications() cancels and rebuilds the whole schedule from the current
 * time. init() has to come first: without weights, update_notifications() only cancels.
 */
#include "services/reminders/notifications_manager.h"

#include "core/save/format/save_records.h"
#include "engine/random.h"
#include "platform/notifications/notifications.h"

#include <limits>

namespace tw {
namespace {

using std::chrono::days;

constexpr days week_length{7};
constexpr int default_importance = 3;

// Rounds down to whole days, so 15:30 gives 00:00 of the same day, and an exact midnight gives
// itself.
DateTime midnight_before(DateTime time) {
    return DateTime{} + std::chrono::floor<days>(time - DateTime{});
}

// c_encoding() counts from Sunday as 0 to Saturday as 6, so the week's entries must be in that
// order.
const NotificationTime& entry_of(const NotificationWeek& week, DateTime midnight) {
    const std::chrono::sys_days day{std::chrono::floor<days>(midnight - DateTime::unix_epoch())};
    return week._notification_time_for_week.at(std::chrono::weekday{day}.c_encoding());
}

} // namespace

NotificationsManager::NotificationsManager(Notifications& service, NotificationsDefinition definition)
    : _service(service),
      _definition(std::move(definition)),
      _instance_id(random().range(0, std::numeric_limits<std::int32_t>::max())) {
    // An empty collection would leave get_random_message() no text to pick, so none may stay in
    // the list.
    std::erase_if(_definition._notifications_collections_list,
                  [](const NotificationsCollection& collection) { return collection._notifications.empty(); });
}

void NotificationsManager::init(const NotificationWeek& week) {
    if (_definition._notifications_collections_list.empty()) {
        return;
    }
    for (const NotificationsCollection& collection : _definition._notifications_collections_list) {
        // The index matches its collection only while the weights start out empty, so init() must
        // run just once. Weighing by text count evens out the texts: with collections of 2 and 6,
        // each text comes up once in 8.
        const auto index = static_cast<int>(_collection_weights.size());
        _collection_weights.push_back({index, index, static_cast<float>(collection._notifications.size())});
    }
    const std::string& name = _definition._app_name_uppercase_spaces;
    _main_channel_name = _definition._app_name_lowercase_underscores + "_fun_channel_daily";
    _service.register_channel(
        {_main_channel_name, name + " Play Time", "Get reminders regarding " + name + " game.", default_importance});
    update_notifications(week);
}

void NotificationsManager::update_notifications(const NotificationWeek& week) {
    // Cancelling comes before every early return, so that switching reminders off also removes
    // those already scheduled.
    _service.cancel_all();
    if (_collection_weights.empty()) {
        return;
    }
    const DateTime now = clock().now();
    random().reseed(static_cast<std::int32_t>(_instance_id + now._ticks));
    if (!week._is_enabled) {
        return;
    }
    // Today's weekday comes up twice, and only one of the two lies within a week from now.
    for (days ahead{0}; ahead <= week_length; ++ahead) {
        const DateTime midnight = midnight_before(now) + ahead;
        const NotificationTime& entry = entry_of(week, midnight);
        const DateTime fire_time = midnight + std::chrono::hours{entry._hour} + std::chrono::minutes{entry._minute};
        // On a Wednesday at 10:00, an entry for 9:00 is past today and is sent for next Wednesday;
        // one for 18:00 is sent for today, and its second turn falls 8 hours beyond the week.
        if (entry._is_on && fire_time > now && fire_time <= now + week_length) {
            send(fire_time);
        }
    }
}

const std::string& NotificationsManager::get_random_message() const {
    const auto collection = static_cast<std::size_t>(RandomRange::Range(random(), _collection_weights));
    const std::vector<std::string>& texts = _definition._notifications_collections_list.at(collection)._notifications;
    return texts.at(static_cast<std::size_t>(random().range(0, static_cast<int>(texts.size()))));
}

void NotificationsManager::send(DateTime fire_time) {
    _service.send({._title = _definition._app_name_uppercase_spaces,
                   ._text = get_random_message(),
                   ._small_icon = "icon_small",
                   ._large_icon = "icon_large",
                   ._fire_time = fire_time,
                   ._repeat_interval = week_length,
                   ._color = _definition._small_icon_color,
                   ._channel = _main_channel_name});
}

} // namespace tw
