#pragma once

#include "presentation/sound/sound_effect_name.h"

namespace tw {

/// Asks, over the hub, for a sound effect.
struct AudioEvent {
    SoundEffectName _sound_effect_name{};
    bool _is_loop = false;
};

} // namespace tw
