#pragma once

#include "engine/worker.h"
#include "platform/notifications/calendar_notifications.h"
#include "platform/platform_services.h"
#include "platform/sharing/clipboard_share_sheet.h"

namespace tw {

class Renderer;
struct ApplicationInfo;

/// The desktop's forms of the platform's services.
class DesktopServices {
public:
    /// `icon` is the picture on the game's notifications.
    DesktopServices(const Clock& clock, const ApplicationInfo& info, Renderer& renderer,
                    const std::filesystem::path& icon);

    [[nodiscard]] const PlatformServices& services() const { return _services; }
    /// To be called on every turn of the loop, also while the game is paused.
    void update() { _notifications.update(); }

private:
    Worker _background;
    CalendarNotifications _notifications;
    ClipboardShareSheet _share_sheet;
    PlatformServices _services;
};

} // namespace tw
