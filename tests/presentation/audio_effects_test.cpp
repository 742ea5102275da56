/*
 * Plays effects through the mixer into a recording device and compares what can be heard. A sound
 * passes from a call or a published event through the bank, which names its clip, channel and
 * volume, to the channel's audio source and on to the Ear. The Ear lists the voices that have not
 * been stopped, in order of their start, with their current gain. Time is driven by the test
 * scene, so clip ends and pauses are exact.
 */
#include "presentation/sound/audio_effects.h"

#include "core/components.h"
#include "core/events/audio_event.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using enum AudioChannelName;

/// Knows which clips sound, and how loudly.
class Ear final : public AudioDevice {
public:
    VoiceId play(const AudioClip& clip, bool /*is_loop*/, float gain) override {
        _voices[++_last] = {clip.file().string(), gain};
        return _last;
    }
    void set_gain(VoiceId voice, float gain) override {
        // A gain for a voice already stopped is dropped; indexing the map without this check would
        // bring the voice back with an empty name.
        if (_voices.contains(voice)) {
            _voices[voice].second = gain;
        }
    }
    void stop(VoiceId voice) override { _voices.erase(voice); }

    [[nodiscard]] std::vector<std::string> heard() const {
        std::vector<std::string> heard;
        // Ids rise with each start and the map is sorted by them, so the list is in starting
        // order.
        for (const auto& [id, voice] : _voices) {
            heard.push_back(fmt::format("{} {}", voice.first, voice.second));
        }
        return heard;
    }

private:
    std::map<VoiceId, std::pair<std::string, float>> _voices;
    VoiceId _last = 0;
};

SoundEffectData entry(SoundEffectName name, const char* file, AudioChannelName channel, float volume) {
    return {name, std::make_shared<AudioClip>(file, AudioClip::Kind::effect, 1s), channel, volume};
}

class Mixer : public SceneTest {
protected:
    Mixer() {
        auto ear = std::make_unique<Ear>();
        // The output takes ownership of the device, so the plain pointer is kept for looking at it
        // and is not to be deleted here.
        _ear = ear.get();
        _scene.system<AudioOutput>().set_device(std::move(ear));

        AudioEffects::AudioChannels channels;
        for (const AudioChannelName name : {BackgroundMusic, BackgroundNoise, Foreground}) {
            channels[name]._audio_source = &_scene.root().add<AudioSource>();
        }
        const AudioEffectsBank bank{{entry(SoundEffectName::TileTouched, "knock", Foreground, 0.5F),
                                     entry(SoundEffectName::CityNoise, "city", Foreground, 1.0F),
                                     entry(SoundEffectName::AirplaneFlyNoise, "breeze", BackgroundNoise, 1.0F)}};
        _mixer = &_scene.root().add<AudioEffects>(_components, channels, bank);
        _mixer->init();
        step();
    }

    Components _components;
    Ear* _ear = nullptr;
    AudioEffects* _mixer = nullptr;
};

TEST_F(Mixer, AShortSoundIsLaidOverARunningOneAndTakesTheVolumeTwice) {
    // The first knock gets 0.5 * 0.5 = 0.25. The second, laid over it, has that product applied
    // twice: 0.25 * 0.25 = 0.0625. The first keeps its gain.
    _mixer->audio_effects_volume_update(0.5F);
    _mixer->play_tile_touched();
    _scene.hub().publish(AudioEvent{SoundEffectName::TileTouched});
    // The bank has no entry for this sound, so the call adds no voice.
    _mixer->play_ui_click();
    EXPECT_THAT(_ear->heard(), ElementsAre("knock 0.25", "knock 0.0625"));
}

TEST_F(Mixer, ALoopTakesItsChannelOverUntilItIsCleared) {
    _mixer->play_tile_touched();
    _mixer->play_city_noise(true);
    // Five times the clip's length, so a sound still playing must be looping. The knock is gone
    // from the list because the loop stopped it when it took the channel.
    run_for(5s);
    EXPECT_THAT(_ear->heard(), ElementsAre("city 1"));
    EXPECT_TRUE(_mixer->source_of(Foreground).is_playing());

    _mixer->play_city_noise(false);
    EXPECT_THAT(_ear->heard(), ElementsAre());
}

TEST_F(Mixer, MutingSparesTheMusicAndStopsNothing) {
    // The channel is named in the call and overrules the Foreground given in the bank, which puts
    // the sound on the channel that muting leaves alone.
    _mixer->audio_effect_play_in_channel(BackgroundMusic, SoundEffectName::CityNoise, true);
    _mixer->background_noise_play(true);
    _mixer->audio_effects_mute(true);
    // A muted voice stays in the list at gain 0, as it goes on running unheard.
    EXPECT_THAT(_ear->heard(), ElementsAre("city 1", "breeze 0"));
    EXPECT_TRUE(_mixer->source_of(BackgroundNoise).is_playing());

    _mixer->background_noise_play(false);
    EXPECT_FALSE(_mixer->source_of(BackgroundNoise).is_playing());
}

TEST_F(Mixer, AClipEndsAfterItsLengthNotCountingPauses) {
    const AudioSource& source = _mixer->source_of(Foreground);
    _mixer->play_tile_touched();
    run_for(0.5s);
    _scene.notify_pause(true);
    // The hour passes between the two notices and must not count: 0.5s + 0.4s leaves the
    // one-second clip playing, another 0.2s ends it.
    _clock.advance(1h);
    _scene.notify_pause(false);
    run_for(0.4s);
    EXPECT_TRUE(source.is_playing());
    run_for(0.2s);
    EXPECT_FALSE(source.is_playing());
}

TEST(AudioClip, ReadsItsLengthAndRefusesWhatIsNoSound) {
    const ContentFolders content = ContentFolders::common();
    EXPECT_EQ(AudioClip::load(content.require("sounds/breeze.ogg"))->length(), 8s);
    EXPECT_THROW((void)AudioClip::load(content.require("sounds/bank.json")), ContentError);
}

} // namespace
} // namespace tw
