#pragma once

#include "engine/scene/scene.h"

#include <cstdint>
#include <memory>

namespace tw {

class AudioClip;

/// Names one sounding clip. 0 names none, and the name of one that has ended is harmless.
using VoiceId = std::uint64_t;

/// Makes clips heard. This base class is the silent one.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual VoiceId play(const AudioClip& /*clip*/, bool /*is_loop*/, float /*gain*/) { return 0; }
    virtual void set_gain(VoiceId /*voice*/, float /*gain*/) {}
    virtual void set_paused(VoiceId /*voice*/, bool /*is_paused*/) {}
    virtual void stop(VoiceId /*voice*/) {}
};

/// The machine's speakers, opened when the first sound plays. Silent where there are none. One at a time.
[[nodiscard]] std::unique_ptr<AudioDevice> make_speakers();

/// The device that a scene's audio sources play on; silent until one is set.
class AudioOutput final : public SceneSystem {
public:
    explicit AudioOutput(Scene& /*scene*/) {}

    [[nodiscard]] AudioDevice& device() const { return *_device; }
    void set_device(std::unique_ptr<AudioDevice> device) { _device = std::move(device); }

private:
    std::unique_ptr<AudioDevice> _device = std::make_unique<AudioDevice>();
};

} // namespace tw
