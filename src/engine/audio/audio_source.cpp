/*
 * Drives one main voice and a list of one-shots on the scene's audio device, while working out
 * from the clock alone what is playing. change_state() banks the position reached so far and notes
 * the time, and position() adds what has passed since. The device is told of each change but never
 * asked, so a clip's end shows only in is_playing(), while _state stays at playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"

namespace tw {

void AudioSource::set_clip(std::shared_ptr<const AudioClip> clip) {
    // Must come before the swap: is_playing() measures the position against the length of _clip,
    // which may become null here.
    stop();
    _clip = std::move(clip);
}

void AudioSource::set_volume(float volume) {
    _volume = clamp01(volume);
    apply_gain();
}

void AudioSource::set_muted(bool is_muted) {
    _is_muted = is_muted;
    apply_gain();
}

void AudioSource::play() {
    stop();
    if (!_clip) {
        return;
    }
    // Kept apart from _is_loop, so that a later set_loop() does not alter the voice already
    // sounding.
    _is_voice_looping = _is_loop;
    _voice = device().play(*_clip, _is_loop, gain());
    change_state(State::playing, _is_suspended);
}

void AudioSource::stop() {
    // The exchange leaves 0 behind, so later gain and pause calls no longer name the ended voice.
    device().stop(std::exchange(_voice, 0));
    _state = State::stopped;
    _position_at_change = {};
}

void AudioSource::pause() {
    if (is_playing()) {
        change_state(State::paused, _is_suspended);
    }
}

void AudioSource::unpause() {
    if (_state == State::paused) {
        change_state(State::playing, _is_suspended);
    }
}

bool AudioSource::is_playing() const {
    return _state == State::playing && (_is_voice_looping || position() < _clip->length());
}

void AudioSource::play_one_shot(const AudioClip& clip, float volume_scale) {
    const Duration now = clock().elapsed();
    // Ended one-shots are dropped only here, when the next one starts.
    std::erase_if(_one_shots, [now](const OneShot& shot) { return shot._end <= now; });
    _one_shots.push_back({device().play(clip, false, gain() * volume_scale), volume_scale, now + clip.length()});
}

void AudioSource::on_application_pause(bool is_paused) {
    change_state(_state, is_paused);
    // One-shots are cut off on resuming as well as on pausing, and are not taken up again.
    for (const OneShot& shot : std::exchange(_one_shots, {})) {
        device().stop(shot._voice);
    }
}

AudioDevice& AudioSource::device() const {
    return scene().system<AudioOutput>().device();
}

Duration AudioSource::position() const {
    const bool is_advancing = _state == State::playing && !_is_suspended;
    return _position_at_change + (is_advancing ? clock().elapsed() - _changed_at : Duration{});
}

void AudioSource::change_state(State state, bool is_suspended) {
    // Must come first, since position() reads the three fields set below. Played at 10 s and
    // paused at 13 s, the clip stands at 3 s; unpaused at 20 s, it is at 5 s when the clock shows
    // 22 s.
    _position_at_change = position();
    _changed_at = clock().elapsed();
    _state = state;
    _is_suspended = is_suspended;
    device().set_paused(_voice, state != State::playing || is_suspended);
}

void AudioSource::apply_gain() {
    device().set_gain(_voice, gain());
    for (const OneShot& shot : _one_shots) {
        device().set_gain(shot._voice, gain() * shot._volume_scale);
    }
}

} // namespace tw
