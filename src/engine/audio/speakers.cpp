/*
 * Plays clips through SDL_mixer: a song on its single music stream, effects on a fixed set of
 * channels. The mixer is opened by the first play(), and if that fails the device stays silent for
 * good. Each started sound gets a fresh number from one counter shared by songs and effects. Later
 * calls look that number up, first as the song and then among the channels, and do nothing when it
 * is no longer held.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace tw {
namespace {

constexpr int sample_rate = 44'100;
constexpr int buffer_samples = 1024;
constexpr int channel_count = 32;

int to_mixer_volume(float gain) {
    // MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64.
    return round_to_int(clamp01(gain) * MIX_MAX_VOLUME);
}

class Speakers final : public AudioDevice {
public:
    ~Speakers() override {
        // Unless the mixer was opened there is nothing to release, and the SDL audio subsystem was
        // not started from here.
        if (_state != State::open) {
            return;
        }
        Mix_HaltChannel(-1);
        // Songs and effects must be freed while the mixer is still open. Left to the members' own
        // destructors, that would happen after Mix_CloseAudio().
        _song.reset();
        _effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId play(const AudioClip& clip, bool is_loop, float gain) override {
        if (!open()) {
            return 0;
        }
        // SDL_mixer counts repeats after the first playing: -1 repeats without end and 0 plays
        // once.
        const int loops = is_loop ? -1 : 0;
        return clip.kind() == AudioClip::Kind::song ? play_song(clip, loops, gain) : play_effect(clip, loops, gain);
    }

    void set_gain(VoiceId voice, float gain) override {
        if (is_song(voice)) {
            Mix_VolumeMusic(to_mixer_volume(gain));
        } else if (const auto channel = channel_of(voice)) {
            Mix_Volume(*channel, to_mixer_volume(gain));
        }
    }

    void set_paused(VoiceId voice, bool is_paused) override {
        if (is_song(voice)) {
            is_paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else if (const auto channel = channel_of(voice)) {
            is_paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
        }
    }

    void stop(VoiceId voice) override {
        if (is_song(voice)) {
            // Freeing the music also halts it, and with _song empty its number stops matching in
            // is_song().
            _song.reset();
        } else if (const auto channel = channel_of(voice)) {
            Mix_HaltChannel(*channel);
        }
    }

private:
    enum class State { untried, open, absent };

    struct Free {
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
        void operator()(Mix_Music* song) const { Mix_FreeMusic(song); }
    };

    bool open() {
        // The outcome of the first try is final, so a machine without audio is not probed, or
        // logged, at every sound.
        if (_state != State::untried) {
            return _state == State::open;
        }
        if (Mix_OpenAudio(sample_rate, AUDIO_S16SYS, 2, buffer_samples) != 0) {
            log::info("Speakers, no audio device, so the game is silent: {}", Mix_GetError());
            _state = State::absent;
            return false;
        }
        Mix_AllocateChannels(channel_count);
        _state = State::open;
        return true;
    }

    VoiceId play_song(const AudioClip& clip, int loops, float gain) {
        // The new song is loaded before reset() frees the one before it, which ends that one's
        // sound. SDL_TRUE hands the opened file to the mixer to close.
        _song.reset(Mix_LoadMUSType_RW(SDL_RWFromFile(clip.file().c_str(), "rb"), MUS_OGG, SDL_TRUE));
        // Set before the music starts, so that it does not begin at the volume of the last song.
        Mix_VolumeMusic(to_mixer_volume(gain));
        if (!_song || Mix_PlayMusic(_song.get(), loops) != 0) {
            log::error("Speakers, could not play {}: {}", clip.file().string(), Mix_GetError());
            return 0;
        }
        return _song_voice = ++_last_voice;
    }

    VoiceId play_effect(const AudioClip& clip, int loops, float gain) {
        Mix_Chunk* effect = decoded(clip);
        // With every channel busy, one more sound would not be missed.
        const int channel = Mix_GroupAvailable(-1);
        // Nothing has been started yet, so 0 tells the caller that there is no voice to control.
        if (effect == nullptr || channel < 0) {
            return 0;
        }
        // A channel keeps its volume from one sound to the next, so it is set anew for each.
        Mix_Volume(channel, to_mixer_volume(gain));
        Mix_PlayChannel(channel, effect, loops);
        // Overwriting the entry retires the channel's former voice. If voice 7 had channel 3 and
        // voice 12 now takes it, stop(7) finds nothing and leaves 12 sounding.
        return _channel_voices.at(static_cast<std::size_t>(channel)) = ++_last_voice;
    }

    Mix_Chunk* decoded(const AudioClip& clip) {
        // A failed decode leaves its empty entry in the map, so the file is neither tried nor
        // logged again.
        const auto [entry, is_new] = _effects.try_emplace(clip.file());
        if (is_new) {
            entry->second.reset(Mix_LoadWAV(clip.file().c_str()));
            if (!entry->second) {
                log::error("Speakers, could not decode {}: {}", clip.file().string(), Mix_GetError());
            }
        }
        return entry->second.get();
    }

    [[nodiscard]] bool is_song(VoiceId voice) const { return _song && voice == _song_voice; }

    [[nodiscard]] std::optional<int> channel_of(VoiceId voice) const {
        const auto* found = std::ranges::find(_channel_voices, voice);
        // Channels not used yet also hold 0, so a search for 0 would find one of them. An ended
        // effect keeps its entry until its channel is taken again.
        if (voice == 0 || found == _channel_voices.end()) {
            return std::nullopt;
        }
        return static_cast<int>(found - _channel_voices.begin());
    }

    State _state = State::untried;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> _effects;
    std::array<VoiceId, channel_count> _channel_voices{};
    std::unique_ptr<Mix_Music, Free> _song;
    VoiceId _song_voice = 0;
    VoiceId _last_voice = 0;
};

} // namespace

std::unique_ptr<AudioDevice> make_speakers() {
    return std::make_unique<Speakers>();
}

} // namespace tw
