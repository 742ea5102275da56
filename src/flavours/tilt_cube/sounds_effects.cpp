/*
 * Plays one sound, drawn at random, among those listed under the requested name, through the
 * callback that init() stores.
 */
#include "flavours/tilt_cube/sounds_effects.h"

#include "engine/random.h"

namespace tw {

SoundsEffects::SoundsEffects(std::vector<SoundEffectDescription> sound_effects_list)
    : _sound_effects_list(std::move(sound_effects_list)) {}

void SoundsEffects::play(SoundEffectName name) const {
    std::vector<SoundEffectDescription> named = _sound_effects_list;
    std::erase_if(named, [name](const SoundEffectDescription& sound) { return sound._sound_effect_name != name; });
    if (named.empty() || !_play_function) {
        return;
    }
    // The empty list has returned above, so there is at least one sound to draw from.
    const SoundEffectDescription& chosen = named[random().range(0, static_cast<int>(named.size()))];
    _play_function(chosen._audio_clip, chosen._volume);
}

} // namespace tw
