#pragma once

#include "engine/scene/component.h"
#include "engine/signal.h"

#include <filesystem>
#include <string>

namespace tw {

struct PlatformServices;

/// What became of a share, for telling the player.
struct ShareOutcome {
    bool _is_shared = false;
    /// Whether a screenshot went along, or was to.
    bool _has_picture = false;
    /// Where it went, or was to go, in the player's words; empty when the share ended before it was handed on.
    std::string _target;
    /// Where the player finds the picture, when a copy was kept.
    std::filesystem::path _copy;
};

/// Shares a greeting, alone or with a screenshot.
class Share final : public Component {
public:
    Share(const PlatformServices& platform, const std::filesystem::path& cache_folder);

    void share_text();
    /// Ignored while another screenshot is being shared.
    void share_picture();

    Signal<const ShareOutcome&> _on_done;

private:
    Routine take_screenshot_and_share();
    void open_sheet(const std::filesystem::path& picture);

    const PlatformServices& _platform;
    std::filesystem::path _picture_file;
    RoutineHandle _sharing;
};

} // namespace tw
