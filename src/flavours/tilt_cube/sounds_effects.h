#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <vector>

namespace tw {

class AudioClip;

/// The cube's own sounds. Several may share a name; a request picks one of them.
class SoundsEffects final : public Component {
public:
    enum class SoundEffectName { loot_star, fall_ground, fall_death, at_target, move, fall_start };

    struct SoundEffectDescription {
        SoundEffectName _sound_effect_name = SoundEffectName::loot_star;
        std::shared_ptr<const AudioClip> _audio_clip;
        float _volume = 1.0F;
    };

    using PlayFunction = std::function<void(const std::shared_ptr<const AudioClip>& clip, float volume)>;

    explicit SoundsEffects(std::vector<SoundEffectDescription> sound_effects_list);

    void init(PlayFunction play_function) { _play_function = std::move(play_function); }
    /// Silent before init(), and for a name without a sound.
    void play(SoundEffectName name) const;

private:
    PlayFunction _play_function;
    std::vector<SoundEffectDescription> _sound_effects_list;
};

} // namespace tw
