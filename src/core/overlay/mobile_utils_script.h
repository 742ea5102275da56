#pragma once

#include "engine/scene/component.h"

namespace tw {

class Text;

/// The frame-rate overlay: frames drawn in the last second, and the time since the application started.
class MobileUtilsScript final : public Component {
public:
    /// The label is hidden until the overlay runs.
    explicit MobileUtilsScript(Text& label);

    /// A stop takes effect at the end of the second being measured, and until then a start is ignored.
    void run(bool is_run);

private:
    Routine fps_updater();

    Text& _label;
    bool _is_running = false;
    bool _is_need_to_stop = false;
};

} // namespace tw
