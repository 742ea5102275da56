#pragma once

#include "engine/scene/component.h"
#include "presentation/sound/sound_effect_name.h"

#include <map>
#include <memory>
#include <vector>

namespace tw {

class AudioClip;
class AudioSource;
struct Components;
struct GraphicToOptions;

struct SoundEffectData {
    SoundEffectName _sound_effect_name = SoundEffectName::CustomForFlavor;
    std::shared_ptr<const AudioClip> _audio_clip;
    AudioChannelName _default_channel_name = AudioChannelName::Foreground;
    float _normalized_volume_multiplier = 1.0F;
};

/// Several entries may share a name; a request picks one of them.
struct AudioEffectsBank {
    std::vector<SoundEffectData> _sound_effect_data_list;
};

struct SoundEffectsCollection {
    std::vector<SoundEffectName> _sound_effects;
};

/// Plays the short sounds and the background loops on nine channels. A loop takes its channel over; a short sound
/// is laid over whatever its channel plays. The player's volume and mute switch leave the music channel alone.
class AudioEffects final : public Component {
public:
    struct AudioChannel {
        AudioSource* _audio_source = nullptr;
        float _normalized_volume_multiplier_default = 1.0F;
        /// The player's volume, as last applied to this channel.
        float _normalized_volume_current_stand_alone = 1.0F;
        SoundEffectData _last_playing_sound_effect;
    };
    using AudioChannels = std::map<AudioChannelName, AudioChannel>;

    AudioEffects(Components& components, AudioChannels audio_channels, AudioEffectsBank audio_effects_bank);

    void init();
    /// For the music player, which looks after its channel itself.
    [[nodiscard]] AudioSource& source_of(AudioChannelName channel_name) const;

    void audio_effects_volume_update(float normalized_volume);
    void audio_effects_mute(bool is_mute);
    void background_noise_mute(bool is_mute) const;
    [[nodiscard]] static float audio_channel_volume_calculate(float channel, float clip, float user);

    /// Plays one of the bank's entries of that name, or nothing when there is none.
    void audio_effect_play_in_channel(AudioChannelName channel_name, SoundEffectName name, bool is_loop);
    void audio_effect_play_in_channel(AudioChannelName channel_name, const SoundEffectData& entry, bool is_loop);
    void audio_effect_play_in_default_channel(SoundEffectName name, bool is_loop);
    void audio_effect_clean_channel(AudioChannelName channel_name) const;

    void background_noise_play(bool is_play);
    void play_city_noise(bool is_play) { play_loop(SoundEffectName::CityNoise, is_play); }
    void play_scary_melody(bool is_play) { play_loop(SoundEffectName::ScaryMelody, is_play); }
    void audio_effect_play_character_win();
    /// The voice of the character that the failure window shows.
    void play_character_loss();
    /// Mostly a sound of the picture that was last chosen, and otherwise one of its place.
    void play_effect_for_graphic_last_chosen_option(const GraphicToOptions& graphic);

    void audio_effect_play_game_win_melody() { play_once(SoundEffectName::Success); }
    void play_ui_click() { play_once(SoundEffectName::UIButtonClick); }
    void play_ui_ta_da() { play_once(SoundEffectName::TaDa); }
    void play_ui_windows_change() { play_once(SoundEffectName::UIWindowChange); }
    void play_shopping_effect() { play_once(SoundEffectName::ShoppingEffect); }
    void play_tile_touched() { play_once(SoundEffectName::TileTouched); }
    void play_tile_released() { play_once(SoundEffectName::TileReleased); }
    void play_tile_rotating() { play_once(SoundEffectName::TileRotating); }
    void play_tile_destroyed() { play_once(SoundEffectName::TileDestroyed); }
    void play_item_touch() { play_once(SoundEffectName::ItemTouch); }
    void play_item_leave() { play_once(SoundEffectName::ItemLeave); }
    void play_item_breaking() { play_once(SoundEffectName::ItemBreaking); }
    void play_item_rotating() { play_once(SoundEffectName::ItemRotating); }
    void play_item_valid() { play_once(SoundEffectName::ItemValid); }
    void play_item_not_valid() { play_once(SoundEffectName::ItemNotValid); }
    void play_item_notice() { play_once(SoundEffectName::ItemNotice); }
    void play_sliding_effect() { play_once(SoundEffectName::Sliding); }

private:
    void play_once(SoundEffectName name) { audio_effect_play_in_default_channel(name, false); }
    void play_loop(SoundEffectName name, bool is_play);
    static void audio_channel_volume_update(AudioChannel& channel, float normalized_volume);

    Components& _components;
    AudioChannels _audio_channels;
    AudioEffectsBank _audio_effects_bank;
    std::map<SoundEffectName, std::vector<SoundEffectData>> _map_sound_effect_name_to_sound_effect_data;
};

} // namespace tw
