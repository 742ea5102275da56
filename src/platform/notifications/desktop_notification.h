#pragma once

#include "platform/notifications/notifications.h"

namespace tw {

/// Asks the desktop's notification server to show it, with that picture for its icons. This waits for the server, so
/// it is not for the main thread. A desktop without one gets a warning in the log.
void show_desktop_notification(const Notification& notification, const std::filesystem::path& icon);

} // namespace tw
