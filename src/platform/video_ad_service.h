#pragma once

#include <string>
#include <string_view>

namespace tw {

/// Hears the answers of a VideoAdService, on the main thread.
class VideoAdListener {
public:
    virtual ~VideoAdListener() = default;

    virtual void on_initialization_complete() = 0;
    virtual void on_initialization_failed(std::string_view message) = 0;
    virtual void on_ad_loaded(const std::string& placement) = 0;
    virtual void on_ad_failed_to_load(const std::string& placement, std::string_view message) = 0;
    virtual void on_show_started(const std::string& placement) = 0;
    virtual void on_show_clicked(const std::string& placement) = 0;
    virtual void on_show_completed(const std::string& placement, bool was_watched_to_end) = 0;
    virtual void on_show_failed(const std::string& placement, std::string_view message) = 0;
};

/// Loads and shows full-screen ads by the name of their placement. Each request gets exactly one closing answer,
/// since the game has no time-outs of its own. The listener must outlive its requests.
class VideoAdService {
public:
    virtual ~VideoAdService() = default;

    [[nodiscard]] virtual bool is_supported() const = 0;
    virtual void initialize(const std::string& game_id, VideoAdListener& listener) = 0;
    virtual void load(const std::string& placement, VideoAdListener& listener) = 0;
    virtual void show(const std::string& placement, VideoAdListener& listener) = 0;
};

} // namespace tw
