/*
 * Turns a name read from data into a sound effect or an audio channel by looking it up in a table
 * of spellings. Each function hands its own table to `Data`, and neither keeps state. The tables
 * are written by hand, so a new enumerator cannot be read from data until it has a row here, and
 * the compiler does not report a missing one.
 */
#include "presentation/sound/sound_effect_name.h"

#include "engine/data.h"

namespace tw {

SoundEffectName read_sound_effect_name(const Data& data) {
    using enum SoundEffectName;
    // The strings are the data format: renaming an enumerator is harmless while its string stays,
    // but changing a string breaks data that uses it.
    return data.as_one_of<SoundEffectName>({
        {"AirplaneFlyNoise", AirplaneFlyNoise},
        {"Success", Success},
        {"TaDa", TaDa},
        {"WinFemale", WinFemale},
        {"WinMale", WinMale},
        {"UIButtonClick", UIButtonClick},
        {"UIWindowChange", UIWindowChange},
        {"ItemTouch", ItemTouch},
        {"ItemLeave", ItemLeave},
        {"ItemBreaking", ItemBreaking},
        {"ItemRotating", ItemRotating},
        {"ItemValid", ItemValid},
        {"ItemNotValid", ItemNotValid},
        {"ItemNotice", ItemNotice},
        {"CityNoise", CityNoise},
        {"ScaryMelody", ScaryMelody},
        {"LossFemale", LossFemale},
        {"LossMale", LossMale},
        {"ShoppingEffect", ShoppingEffect},
        {"Sliding", Sliding},
        {"TileTouched", TileTouched},
        {"TileReleased", TileReleased},
        {"TileRotating", TileRotating},
        {"TileDestroyed", TileDestroyed},
        {"Thunder", Thunder},
        {"Explosion", Explosion},
        {"RocketFlying", RocketFlying},
        {"CanNotTouch", CanNotTouch},
        {"CustomForFlavor", CustomForFlavor},
    });
}

AudioChannelName read_audio_channel_name(const Data& data) {
    using enum AudioChannelName;
    // `Default` is refused only because it has no row.
    return data.as_one_of<AudioChannelName>({
        {"BackgroundMusic", BackgroundMusic},
        {"BackgroundNoise", BackgroundNoise},
        {"BackgroundMelody", BackgroundMelody},
        {"BackgroundEffect", BackgroundEffect},
        {"BackgroundEffectLong", BackgroundEffectLong},
        {"Character", Character},
        {"Foreground", Foreground},
        {"UIShort", UIShort},
        {"UILong", UILong},
    });
}

} // namespace tw
