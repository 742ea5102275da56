/*
 * Groups the bank's entries by name and plays them on the channels. A request by name, from a
 * method here or from an AudioEvent, draws one entry and ends in the overload that takes an entry,
 * which settles the channel, the volume and whether the channel's clip is replaced. The name map
 * is empty until init has run, and requests by name are dropped until then. Each channel remembers
 * its last clip's entry and the player's volume, and both feed later volume calculations.
 */
#include "presentation/sound/audio_effects.h"

#include "core/components.h"
#include "core/events/audio_event.h"
#include "engine/audio/audio_source.h"
#include "engine/random.h"
#include "presentation/scenery/shuffler.h"

namespace tw {
namespace {

constexpr float chance_of_male_win = 0.33F;

} // namespace

AudioEffects::AudioEffects(Components& components, AudioChannels audio_channels, AudioEffectsBank audio_effects_bank)
    : _components(components),
      _audio_channels(std::move(audio_channels)),
      _audio_effects_bank(std::move(audio_effects_bank)) {}

void AudioEffects::init() {
    _map_sound_effect_name_to_sound_effect_data.clear();
    for (const SoundEffectData& entry : _audio_effects_bank._sound_effect_data_list) {
        _map_sound_effect_name_to_sound_effect_data[entry._sound_effect_name].push_back(entry);
    }
    hub().subscribe<AudioEvent>(*this, [this](const AudioEvent& event) {
        audio_effect_play_in_default_channel(event._sound_effect_name, event._is_loop);
    });
}

// The channel must exist, since at() throws for a missing one, and must have a source.
AudioSource& AudioEffects::source_of(AudioChannelName channel_name) const {
    return *_audio_channels.at(channel_name)._audio_source;
}

void AudioEffects::audio_effects_volume_update(float normalized_volume) {
    for (auto& [name, channel] : _audio_channels) {
        if (name != AudioChannelName::BackgroundMusic) {
            audio_channel_volume_update(channel, normalized_volume);
        }
    }
}

void AudioEffects::audio_effects_mute(bool is_mute) {
    for (const auto& [name, channel] : _audio_channels) {
        if (name != AudioChannelName::BackgroundMusic) {
            channel._audio_source->set_muted(is_mute);
        }
    }
}

void AudioEffects::background_noise_mute(bool is_mute) const {
    // Sets the same switch as audio_effects_mute does for this channel, so the later of the two
    // calls counts.
    source_of(AudioChannelName::BackgroundNoise).set_muted(is_mute);
}

float AudioEffects::audio_channel_volume_calculate(float channel, float clip, float user) {
    // For example, 0.5 * 0.8 * 0.5 gives 0.2.
    return channel * clip * user;
}

void AudioEffects::audio_effect_play_in_channel(AudioChannelName channel_name, SoundEffectName name, bool is_loop) {
    const auto found = _map_sound_effect_name_to_sound_effect_data.find(name);
    if (found == _map_sound_effect_name_to_sound_effect_data.end()) {
        return;
    }
    const std::vector<SoundEffectData>& entries = found->second;
    // The list is not empty, as a name enters the map only together with an entry.
    audio_effect_play_in_channel(channel_name, entries[random().range(0, static_cast<int>(entries.size()))], is_loop);
}

void AudioEffects::audio_effect_play_in_channel(AudioChannelName channel_name, const SoundEffectData& entry,
                                                bool is_loop) {
    // Default stands for the channel that the entry itself names; any other value overrides it.
    AudioChannel& channel =
        _audio_channels.at(channel_name == AudioChannelName::Default ? entry._default_channel_name : channel_name);
    AudioSource& source = *channel._audio_source;
    const float volume = audio_channel_volume_calculate(channel._normalized_volume_multiplier_default,
                                                        entry._normalized_volume_multiplier,
                                                        channel._normalized_volume_current_stand_alone);
    if (!is_loop && source.is_playing()) {
        // Leaves the channel's clip, loop flag and remembered entry alone, so later volume changes
        // still use the multiplier of the sound underneath.
        source.play_one_shot(*entry._audio_clip, volume);
        return;
    }
    source.set_clip(entry._audio_clip);
    source.set_loop(is_loop);
    source.set_volume(volume);
    channel._last_playing_sound_effect = entry;
    source.play();
}

void AudioEffects::audio_effect_play_in_default_channel(SoundEffectName name, bool is_loop) {
    audio_effect_play_in_channel(AudioChannelName::Default, name, is_loop);
}

void AudioEffects::audio_effect_clean_channel(AudioChannelName channel_name) const {
    source_of(channel_name).set_clip(nullptr);
}

void AudioEffects::background_noise_play(bool is_play) {
    if (is_play) {
        audio_effect_play_in_channel(AudioChannelName::BackgroundNoise, SoundEffectName::AirplaneFlyNoise, true);
    } else {
        // Pausing leaves the clip in place. Starting again goes through the loop path, which draws
        // an entry and sets the clip anew.
        source_of(AudioChannelName::BackgroundNoise).pause();
    }
}

void AudioEffects::play_character_loss() {
    // Relies on shuffle_fail having chosen the character first; until then the index is 0, which
    // points to the first option.
    play_effect_for_graphic_last_chosen_option(_components._shuffler->_graphic_to_options_fail_character);
}

void AudioEffects::play_effect_for_graphic_last_chosen_option(const GraphicToOptions& graphic) {
    constexpr float chance_beside_own_sounds = 0.8F;
    const bool is_shown = graphic._graphic_image != nullptr || graphic._graphic_sprite_renderer != nullptr;
    std::vector<SoundEffectName> sounds;
    if (is_shown) {
        sounds = graphic._effects_collection._sound_effects;
    }
    // When both the place and the picture have sounds, the picture's are taken with a chance of
    // 0.8 and the place's with 0.2. If the picture has none, the place's remain.
    const float chance = sounds.empty() ? 1.0F : chance_beside_own_sounds;
    const auto chosen = static_cast<std::size_t>(graphic._last_chosen_option);
    // The bounds test comes first because it guards the indexing below: a slot without options
    // still has 0 as its last choice.
    if (chosen < graphic._options.size() && random().value() < chance &&
        !graphic._options[chosen]._effects_collection._sound_effects.empty()) {
        sounds = graphic._options[chosen]._effects_collection._sound_effects;
    }
    if (!sounds.empty()) {
        play_once(sounds[static_cast<std::size_t>(random().range(0, static_cast<int>(sounds.size())))]);
    }
}

void AudioEffects::audio_effect_play_character_win() {
    play_once(random().value() < chance_of_male_win ? SoundEffectName::WinMale : SoundEffectName::WinFemale);
}

void AudioEffects::play_loop(SoundEffectName name, bool is_play) {
    if (is_play) {
        audio_effect_play_in_default_channel(name, true);
        return;
    }
    const auto found = _map_sound_effect_name_to_sound_effect_data.find(name);
    if (found != _map_sound_effect_name_to_sound_effect_data.end()) {
        // Only the first entry's channel is cleared, so entries that share a looped name must
        // share a default channel. Another sound that has taken over that channel loses its clip
        // too.
        audio_effect_clean_channel(found->second.front()._default_channel_name);
    }
}

void AudioEffects::audio_channel_volume_update(AudioChannel& channel, float normalized_volume) {
    AudioSource& source = *channel._audio_source;
    // A silent channel has no clip to account for, so 1 stands in; the next sound brings its own
    // multiplier.
    const float clip = source.is_playing() ? channel._last_playing_sound_effect._normalized_volume_multiplier : 1.0F;
    source.set_volume(
        audio_channel_volume_calculate(channel._normalized_volume_multiplier_default, clip, normalized_volume));
    // Kept for sounds that start later, which take the player's volume from here.
    channel._normalized_volume_current_stand_alone = normalized_volume;
}

} // namespace tw
