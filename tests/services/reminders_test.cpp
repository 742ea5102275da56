/*
 * Checks when reminders are scheduled and which texts they draw, using a fake schedule that only
 * keeps what it was last given. The manager is started with a week of seven switchable times, and
 * each update has to cancel the old notifications before it sends new ones. Clock and UTC offset
 * are set by hand, so fire times can be compared exactly.
 */
#include "core/save/format/save_records.h"
#include "platform/notifications/notifications.h"
#include "services/reminders/notifications_manager.h"
#include "support/scene_test.h"

namespace tw {
namespace {

using std::chrono::days;

class Schedule final : public Notifications {
public:
    void register_channel(NotificationChannel channel) override { _channel = channel._id; }
    void cancel_all() override { _fire_times.clear(); }
    void send(Notification notification) override { _fire_times.push_back(notification._fire_time); }

    std::string _channel;
    std::vector<DateTime> _fire_times;
};

class Reminders : public SceneTest {
protected:
    NotificationsManager& start(std::vector<NotificationsCollection> collections) {
        auto& manager = _scene.root().add<NotificationsManager>(
            _schedule, NotificationsDefinition{"a_game", "A Game", colors::red, std::move(collections)});
        manager.init(_week);
        return manager;
    }

    Schedule _schedule;
    NotificationWeek _week{._notification_time_for_week = std::vector<NotificationTime>(7), ._is_enabled = true};
};

TEST_F(Reminders, EachDayFiresNextAtItsLocalTimeWithinAWeek) {
    // The clock starts at noon on a Monday.
    const DateTime wednesday = _clock.now() - 12h + days{2};
    _clock.set_utc_offset(-8h);
    // It is 17:10 on Wednesday in local time but already 01:10 on Thursday in UTC, so taking the
    // weekday from UTC would give wrong days.
    _clock.set_utc_now(wednesday + 17h + 10min + 8h);
    NotificationsManager& manager = start({{{"Play!"}}});
    EXPECT_EQ(_schedule._channel, "a_game_fun_channel_daily");

    struct Case {
        std::size_t _day;
        int _minute;
        days _ahead;
    };
    for (const auto& [day, minute, ahead] :
         {Case{3, 5, days{7}}, Case{3, 10, days{7}}, Case{3, 15, days{0}}, Case{0, 5, days{4}}, Case{2, 15, days{6}}}) {
        _week._notification_time_for_week.assign(7, {});
        _week._notification_time_for_week[day] = {17, minute, true};
        manager.update_notifications(_week);
        EXPECT_EQ(_schedule._fire_times, std::vector{wednesday + ahead + 17h + std::chrono::minutes{minute}}) << day;
    }
    _week._is_enabled = false;
    manager.update_notifications(_week);
    EXPECT_TRUE(_schedule._fire_times.empty());
}

TEST_F(Reminders, WithoutTextsReschedulingOnlyCancels) {
    _week._notification_time_for_week[1]._is_on = true;
    _schedule._fire_times = {DateTime{}};
    NotificationsManager& manager = start({NotificationsCollection{}});
    EXPECT_EQ(_schedule._channel, "");
    // The entry placed by hand is still there: without texts, init neither registers a channel nor
    // cancels.
    EXPECT_EQ(_schedule._fire_times.size(), 1U);
    manager.update_notifications(_week);
    EXPECT_TRUE(_schedule._fire_times.empty());
}

TEST_F(Reminders, EveryTextIsEquallyLikely) {
    const NotificationsManager& manager = start({{{"a", "b", "c"}}, {{"d"}}});
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        ++counts[manager.get_random_message()];
    }
    for (const char* text : {"a", "b", "c", "d"}) {
        // The texts are split three to one. Picking a collection first and then a text would give
        // "d" about 2000 draws in place of 1000.
        EXPECT_NEAR(counts[text], 1000, 120) << text;
    }
}

} // namespace
} // namespace tw
