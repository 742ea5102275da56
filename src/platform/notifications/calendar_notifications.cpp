/*
 * Keeps a list of repeating reminders, writes it to a calendar file through a worker, and hands
 * the one that fell due last to a presenter. Registering, cancelling and sending change only
 * memory; the next update, or the destructor, does the writing, so the worker must outlive this
 * object.
 */
#include "platform/notifications/calendar_notifications.h"

#include "engine/log.h"
#include "engine/worker.h"
#include "platform/files.h"
#include "platform/notifications/calendar_file.h"

#include <optional>

namespace tw {

CalendarNotifications::CalendarNotifications(const Clock& clock, Worker& writer,
                                             const std::filesystem::path& data_folder, Presenter show)
    : _clock(clock), _writer(writer), _file(data_folder / "reminders.ics"), _show(std::move(show)) {}

CalendarNotifications::~CalendarNotifications() {
    write_if_changed();
}

void CalendarNotifications::register_channel(NotificationChannel channel) {
    _channel = std::move(channel);
}

void CalendarNotifications::cancel_all() {
    _pending.clear();
    _is_changed = true;
}

void CalendarNotifications::send(Notification notification) {
    _pending.push_back(std::move(notification));
    _is_changed = true;
}

void CalendarNotifications::update() {
    write_if_changed();

    // A machine that has slept through several shows only the last.
    const DateTime now = _clock.now();
    std::optional<Notification> latest;
    for (Notification& notification : _pending) {
        if (notification._fire_time > now) {
            continue;
        }
        const Duration interval = notification._repeat_interval;
        // Steps back from now to the latest repeat that was due. With a start on day 3, an
        // interval of 7 days and now on day 20, 17 % 7 is 3, so it fired on day 17 and is next due
        // on day 24.
        const DateTime fired = now - (now - notification._fire_time) % interval;
        if (!latest || fired > latest->_fire_time) {
            latest = notification;
            latest->_fire_time = fired;
        }
        notification._fire_time = fired + interval;
    }
    if (latest) {
        _show(*latest);
    }
}

void CalendarNotifications::write_if_changed() {
    if (!std::exchange(_is_changed, false)) {
        return;
    }
    // The job owns its path and the document made here, and touches no member, so it may run after
    // this object is gone.
    _writer.run([file = _file, document = to_calendar(_channel, _pending, _clock.utc_now())] {
        try {
            replace_file(file, document);
        } catch (const std::system_error& error) {
            log::warning("The reminders could not be written: {}", error.what());
        }
    });
}

} // namespace tw
