#pragma once

#include "engine/worker.h"
#include "platform/notifications/calendar_notifications.h"
#include "platform/platform_services.h"
#include "platform/sharing/pictures_folder.h"
#include "platform/sharing/share_sheet.h"

namespace tw {

class RecordingApplication;

/// The platform's services for the driver. A notification that falls due is written down among the opened links as
/// "notification:<title>: <text>", and what is shared as "share:<text>" or "share:<text> [<file name>]". A shared
/// picture is kept, as on the desktop, but in the Pictures folder of the game's data folder.
class RecordingServices final : private ShareSheet {
public:
    RecordingServices(const Clock& clock, RecordingApplication& application, std::function<Bitmap(Scene&)> capture);

    [[nodiscard]] const PlatformServices& services() const { return _services; }
    /// Between two frames. However slow the disk, work in the background takes one frame.
    void update();

private:
    void share(const ShareRequest& request, std::function<void(const ShareResult&)> on_done) override;

    RecordingApplication& _application;
    Worker _background;
    CalendarNotifications _notifications;
    PicturesFolder _pictures;
    PlatformServices _services;
};

} // namespace tw
