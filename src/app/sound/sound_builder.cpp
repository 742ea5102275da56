/*
 * Builds the sound mixer from sounds/bank.json. One node carries an AudioSource for each listed
 * channel and, added after them, the AudioEffects that gets the channels and the loaded sounds.
 */
#include "app/sound/sound_builder.h"

#include "app/scene_context.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/data.h"
#include "presentation/sound/audio_effects.h"

namespace tw {
namespace {

// Taken from the value of UILong, so it is the number of channels only while that enumerator is
// the last one and the numbering of channels starts at one.
constexpr auto channel_count = static_cast<std::size_t>(AudioChannelName::UILong);

AudioEffects::AudioChannels build_channels(Node& holder, const Data& list) {
    AudioEffects::AudioChannels channels;
    for (const Data& channel : list.items()) {
        // A repeated name overwrites the earlier entry instead of adding one, so the size counts
        // distinct channels.
        channels[read_audio_channel_name(channel["name"])] = {._audio_source = &holder.add<AudioSource>(),
                                                              ._normalized_volume_multiplier_default =
                                                                  channel["volume"].as<float>()};
    }
    // Nine entries of which two share a name leave a size of eight, and the list is refused.
    if (channels.size() != channel_count) {
        list.fail("all nine channels");
    }
    return channels;
}

} // namespace

void build_sound(SceneContext& context) {
    const Data data = Data::load(context._content.require("sounds/bank.json"));
    AudioEffectsBank bank;
    for (const Data& entry : data["sounds"].items()) {
        // The clip is loaded along with its entry, so the whole bank is read while the scene is
        // built, not at the first play.
        bank._sound_effect_data_list.push_back(read_sound_effect(context, entry));
    }
    Node& holder = context._controllers.create_child("sound");
    context._components._audio_effects =
        &holder.add<AudioEffects>(context._components, build_channels(holder, data["channels"]), std::move(bank));
}

SoundEffectData read_sound_effect(const SceneContext& context, const Data& entry) {
    return {._sound_effect_name = read_sound_effect_name(entry["name"]),
            ._audio_clip = AudioClip::load(context._content.require("sounds/" + entry["file"].as<std::string>())),
            ._default_channel_name = read_audio_channel_name(entry["channel"]),
            ._normalized_volume_multiplier = entry["volume"].as<float>()};
}

} // namespace tw
