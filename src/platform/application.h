#pragma once

#include <filesystem>
#include <string>

namespace tw {

/// Facts about this game and the device that it runs on.
struct ApplicationInfo {
    std::string _product_name;
    std::string _version;
    /// The user's language as a two-letter code, such as "en".
    std::string _language = "en";
    std::string _operating_system;
    std::string _device_model;
    /// This game's own folders. Either may not exist yet.
    std::filesystem::path _data_folder;
    std::filesystem::path _cache_folder;
};

/// The running application, as the game sees it.
class Application {
public:
    virtual ~Application() = default;

    [[nodiscard]] virtual const ApplicationInfo& info() const = 0;
    /// Ends the application after this frame, as closing its window does.
    virtual void quit() = 0;
    /// Hands a mail or web link to the system, or starts the game that a link_to_game() names.
    virtual void open_link(const std::string& link) = 0;
};

} // namespace tw
