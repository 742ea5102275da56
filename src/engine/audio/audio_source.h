#pragma once

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace tw {

/// Plays one clip at a time, with one-shots laid over it. It keeps time by the clock and not by the device, so
/// a game behaves the same with and without speakers. It falls silent while the application is paused.
class AudioSource final : public Component {
public:
    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    /// Stops the clip that was playing.
    void set_clip(std::shared_ptr<const AudioClip> clip);
    [[nodiscard]] bool is_loop() const { return _is_loop; }
    /// Counts from the next play().
    void set_loop(bool is_loop) { _is_loop = is_loop; }
    [[nodiscard]] float volume() const { return _volume; }
    void set_volume(float volume);
    [[nodiscard]] bool is_muted() const { return _is_muted; }
    void set_muted(bool is_muted);

    /// Starts the clip from its beginning.
    void play();
    void stop();
    void pause();
    /// Goes on where pause() left off; does nothing otherwise.
    void unpause();
    /// A paused source is not playing; a muted one is. One-shots do not count.
    [[nodiscard]] bool is_playing() const;

    /// Lays a clip over whatever plays, at the source's volume times `volume_scale`.
    void play_one_shot(const AudioClip& clip, float volume_scale);

protected:
    void on_disable() override { stop(); }
    void on_application_pause(bool is_paused) override;

private:
    enum class State { stopped, playing, paused };

    struct OneShot {
        VoiceId _voice = 0;
        float _volume_scale = 1.0F;
        Duration _end{};
    };

    [[nodiscard]] AudioDevice& device() const;
    [[nodiscard]] float gain() const { return _is_muted ? 0.0F : _volume; }
    [[nodiscard]] Duration position() const;
    void change_state(State state, bool is_suspended);
    void apply_gain();

    std::shared_ptr<const AudioClip> _clip;
    bool _is_loop = false;
    float _volume = 1.0F;
    bool _is_muted = false;

    State _state = State::stopped;
    bool _is_suspended = false;
    bool _is_voice_looping = false;
    VoiceId _voice = 0;
    Duration _position_at_change{};
    Duration _changed_at{};
    std::vector<OneShot> _one_shots;
};

} // namespace tw
