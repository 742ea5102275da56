#pragma once

#include "engine/clock.h"
#include "engine/color.h"

#include <filesystem>
#include <string>

namespace tw {

struct NotificationChannel {
    std::string _id;
    std::string _name;
    std::string _description;
    /// From 0 to 4.
    int _importance = 3;
};

struct Notification {
    std::string _title;
    std::string _text;
    /// The names of pictures that the platform's form knows.
    std::string _small_icon;
    std::string _large_icon;
    /// Local time.
    DateTime _fire_time;
    /// Above zero.
    std::chrono::days _repeat_interval{7};
    Color _color;
    std::string _channel;
};

/// The device's service for local notifications.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void register_channel(NotificationChannel channel) = 0;
    virtual void cancel_all() = 0;
    virtual void send(Notification notification) = 0;
};

} // namespace tw
