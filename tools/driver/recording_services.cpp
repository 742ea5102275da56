/*
 * Stands in for the platform's services, turning what would reach the player outside the game into
 * entries in the application's list of opened links. The driver calls update() before each step of
 * the scene, so notifications and background work keep pace with the frames.
 */
#include "driver/recording_services.h"

#include "driver/recording_application.h"
#include "engine/render/bitmap.h"
#include "platform/catalog/remote_catalog.h"

namespace tw {

RecordingServices::RecordingServices(const Clock& clock, RecordingApplication& application,
                                     std::function<Bitmap(Scene&)> capture)
    : _application(application),
      _notifications(clock, _background, application.info()._data_folder,
                     [&application](const Notification& notification) {
                         application.open_link("notification:" + notification._title + ": " + notification._text);
                     }),
      _pictures(application.info()._data_folder / "Pictures", application.info()._product_name),
      _services{._notifications = _notifications,
                ._share_sheet = *this,
                ._background = _background,
                ._capture_screen = std::move(capture)} {
    // The callback keeps references to the clock and the application, so both must outlive these
    // services.
    _services._open_catalog = [&clock, &application](const std::string& address) {
        return std::make_unique<RemoteCatalog>(address, application.info()._cache_folder, clock);
    };
}

void RecordingServices::update() {
    _notifications.update();
    // Waiting comes last, so that work handed to the worker during the update also ends within
    // this frame.
    _background.wait_until_idle();
}

void RecordingServices::share(const ShareRequest& request, std::function<void(const ShareResult&)> on_done) {
    const std::string file = request._file.empty() ? "" : " [" + request._file.filename().string() + "]";
    _application.open_link("share:" + request._text + file);
    // The callback runs before share() returns. Text alone counts as shared to the clipboard,
    // while a file's result comes from the pictures folder.
    on_done(request._file.empty() ? ShareResult{._is_shared = true, ._target = "clipboard"}
                                  : _pictures.keep(request._file));
}

} // namespace tw
