#pragma once

#include "engine/scene/component.h"
#include "engine/signal.h"

#include <filesystem>

namespace tw {

struct PlatformServices;

/// What became of a share, for telling the player.
struct ShareOutcome {
    bool _is_shared = false;
    /// The screenshot, when one was written.
    std::filesystem::path _picture;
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
