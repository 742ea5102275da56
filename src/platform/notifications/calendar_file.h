#pragma once

#include "platform/notifications/notifications.h"

#include <span>

namespace tw {

/// An iCalendar document (RFC 5545) with a repeating event and its alarm for each notification. Its times name no
/// zone, so they stay the same on the wall clock wherever the player is.
[[nodiscard]] std::string to_calendar(const NotificationChannel& channel, std::span<const Notification> notifications,
                                      DateTime utc_now);

} // namespace tw
