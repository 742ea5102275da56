#pragma once

#include "platform/notifications/notifications.h"

#include <functional>
#include <vector>

namespace tw {

class Worker;

/// Notifications on a desktop, where nothing of the game runs once it has quit. They are kept in reminders.ics, to
/// which a calendar can subscribe; one that falls due while the game runs is shown as well.
class CalendarNotifications final : public Notifications {
public:
    using Presenter = std::function<void(const Notification&)>;

    CalendarNotifications(const Clock& clock, Worker& writer, const std::filesystem::path& data_folder, Presenter show);
    CalendarNotifications(const CalendarNotifications&) = delete;
    CalendarNotifications& operator=(const CalendarNotifications&) = delete;
    ~CalendarNotifications() override;

    void register_channel(NotificationChannel channel) override;
    void cancel_all() override;
    void send(Notification notification) override;

    /// Writes what has changed, and shows what is due. To be called often, also while the game is paused.
    void update();

private:
    void write_if_changed();

    const Clock& _clock;
    Worker& _writer;
    std::filesystem::path _file;
    Presenter _show;
    NotificationChannel _channel;
    std::vector<Notification> _pending;
    bool _is_changed = false;
};

} // namespace tw
