/*
 * Builds the desktop's services and gathers them in one PlatformServices. Notifications are shown
 * on the shared background worker, while screen capture and catalogs are offered as functions that
 * call the renderer or make a new RemoteCatalog on demand.
 */
#include "platform/desktop_services.h"

#include "engine/render/renderer.h"
#include "platform/application.h"
#include "platform/catalog/remote_catalog.h"
#include "platform/notifications/desktop_notification.h"
#include "platform/user_folders.h"

namespace tw {

DesktopServices::DesktopServices(const Clock& clock, const ApplicationInfo& info, Renderer& renderer,
                                 const std::filesystem::path& icon)
    : _notifications(clock, _background, info._data_folder,
                     [this, icon](const Notification& notification) {
                         // The job takes copies, since the notification is only borrowed for the
                         // length of the callback.
                         _background.run([notification, icon] { show_desktop_notification(notification, icon); });
                     }),
      _share_sheet(PicturesFolder{pictures_folder(), info._product_name}),
      _services{._notifications = _notifications, ._share_sheet = _share_sheet, ._background = _background} {
    // These two functions hold references to the renderer, the clock and the info, which must
    // therefore outlive the services.
    _services._capture_screen = [&renderer](Scene& scene) {
        renderer.draw(scene);
        return renderer.read_pixels();
    };
    _services._open_catalog = [&clock, &info](const std::string& address) {
        return std::make_unique<RemoteCatalog>(address, info._cache_folder, clock);
    };
}

} // namespace tw
