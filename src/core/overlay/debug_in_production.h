#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace tw {

class MobileUtilsScript;

/// The hidden switch of the frame-rate overlay: five presses of the version label within three seconds.
class DebugInProduction final : public Component {
public:
    explicit DebugInProduction(MobileUtilsScript& overlay) : _mobile_utils_script(overlay) {}

    void trigger_button_pressed();

private:
    MobileUtilsScript& _mobile_utils_script;
    /// The latest presses, oldest first.
    std::vector<Duration> _triggered_times;
    bool _is_active = false;
};

} // namespace tw
