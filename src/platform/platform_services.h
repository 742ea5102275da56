#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tw {

class ContentCatalog;
class Notifications;
class Scene;
class ShareSheet;
class Worker;
struct Bitmap;

/// What the system does for the services around a game. All of it outlives the scene.
struct PlatformServices {
    Notifications& _notifications;
    ShareSheet& _share_sheet;
    /// For short work that must not hold up a frame. The driver lets it finish between frames.
    Worker& _background;
    std::function<Bitmap(Scene&)> _capture_screen;
    std::function<std::unique_ptr<ContentCatalog>(const std::string& address)> _open_catalog;
};

} // namespace tw
