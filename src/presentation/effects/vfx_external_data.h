#pragma once

#include "engine/scene/node.h"

namespace tw {

/// The kinds of effect, one for each record of core/events/vfx_events.h that shows something.
enum class VFXExternal { Explosion, Smoke, Destroy, Confetti, Stop, RisingText, Hammer, Bomb, Rockets, Appear, Moving };

/// One effect and how it is spawned.
struct VFXExternalData {
    VFXExternal _vfx_external = VFXExternal::Explosion;
    /// Builds it inactive.
    ObjectTemplate _effect_template;
    /// Its particles and lights take the event's colour, or with `_use_random_color` any.
    bool _replace_base_color = false;
    bool _use_random_color = false;
    Vec3 _default_rotation{0.0F};
    /// Removes it after the event's duration, and so at once for an event that has none: those effects end by an
    /// EffectAutoDestruct instead.
    bool _destroy_when_done = false;
    /// One copy at the first position, however many there are.
    bool _is_single_event = false;
    /// Both place it at a point of the viewport; the first also spreads its emitter over the screen.
    bool _match_to_screen_size = false;
    bool _match_position_to_screen = false;
    Vec2 _match_position_to_screen_view{0.5F};
};

} // namespace tw
