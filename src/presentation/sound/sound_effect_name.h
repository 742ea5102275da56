#pragma once

namespace tw {

class Data;

enum class SoundEffectName {
    AirplaneFlyNoise,
    Success,
    TaDa,
    WinFemale,
    WinMale,
    UIButtonClick,
    UIWindowChange,
    ItemTouch,
    ItemLeave,
    ItemBreaking,
    ItemRotating,
    ItemValid,
    ItemNotValid,
    ItemNotice,
    CityNoise,
    ScaryMelody,
    LossFemale,
    LossMale,
    ShoppingEffect,
    Sliding,
    TileTouched,
    TileReleased,
    TileRotating,
    TileDestroyed,
    Thunder,
    Explosion,
    RocketFlying,
    CanNotTouch,
    CustomForFlavor,
};

enum class AudioChannelName {
    /// No channel: the one that the chosen clip prefers.
    Default,
    BackgroundMusic,
    BackgroundNoise,
    BackgroundMelody,
    BackgroundEffect,
    BackgroundEffectLong,
    Character,
    Foreground,
    UIShort,
    UILong,
};

/// Data files spell these names as the code does.
[[nodiscard]] SoundEffectName read_sound_effect_name(const Data& data);
/// Refuses `Default`, which is no channel.
[[nodiscard]] AudioChannelName read_audio_channel_name(const Data& data);

} // namespace tw
