#pragma once

#include "engine/scene/scene.h"

namespace tw {

/// Decides when the loop steps and when it draws. The game steps at 60 Hz whatever the display does, and is drawn
/// only when its picture changed: at most 30 times a second for ambient scenery, and 10 without the focus.
class FramePacer {
public:
    explicit FramePacer(const Clock& clock) : _clock(clock), _next_step(clock.elapsed()) {}

    [[nodiscard]] Duration time_to_next_step() const { return _next_step - _clock.elapsed(); }
    /// How many frames to step now. After a stall the game catches up a little and lets the rest go.
    [[nodiscard]] int take_due_steps();
    /// Whether to draw now.
    [[nodiscard]] bool take_due_drawing(PictureChange change, bool is_focused);

private:
    const Clock& _clock;
    Duration _next_step;
    Duration _last_drawing = -1h;
};

} // namespace tw
