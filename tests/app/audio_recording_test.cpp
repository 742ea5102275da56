/*
 * Checks what a player would hear by reading back the samples that a complete game session writes
 * through SDL's disk audio driver. The fixture names a temporary file to SDL and then launches a
 * session on a virtual clock, while the mixer writes in real time. A test switches music or
 * effects through the gameplay manager, steps the scene where a change needs game time, and
 * measures the peak of newly written samples. The order matters: SDL must know the file before the
 * device opens, and a relaunch deletes the recording between two sessions.
 */
#include "app/game_session.h"
#include "core/flow/gameplay_manager.h"
#include "driver/recording_application.h"
#include "driver/recording_services.h"
#include "presentation/sound/audio_effects.h"
#include "support/scene_test.h"

#include <cstdlib>
#include <fstream>
#include <thread>

namespace tw {
namespace {

/// Runs a whole game on the real mixer, whose output goes to a file of 16-bit stereo samples.
class AudioRecordingTest : public testing::Test {
protected:
    /// Of 32767.
    static constexpr int clearly_heard = 500;

    AudioRecordingTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _recording.c_str(), 1);
        // In milliseconds a buffer: many times faster than it would play.
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        launch();
    }
    ~AudioRecordingTest() override {
        // The session goes first, so that errors logged while it closes are still counted below.
        _session.reset();
        unsetenv("SDL_AUDIODRIVER");
        EXPECT_TRUE(_log.take_errors().empty());
    }

    // Serves as first start and as restart. Clock, services and folder outlive the session, so the
    // new game finds what the old one saved.
    void launch() {
        if (_session) {
            _session->scene().notify_quit();
        }
        _session.reset();
        std::filesystem::remove(_recording);
        _session.emplace(load_game_definition(games_folder() / "numbers"), Host{._clock = _clock,
                                                                                ._application = _application,
                                                                                ._platform = _services.services(),
                                                                                ._audio_device = make_speakers()});
        let_the_player_react();
    }

    void let_the_player_react() {
        for (Duration waited{}; waited < 2.1s; waited += frame_duration) {
            _clock.advance(frame_duration);
            _session->scene().step();
        }
    }

    [[nodiscard]] GameplayManager& flow() { return *_session->components()._gameplay_manager; }
    void play_effect() { _session->components()._audio_effects->play_ui_ta_da(); }

    /// The highest sample of the next two seconds, in which `action` happens.
    int peak_with(const Callback& action = {}) {
        // 44,100 frames of two 16-bit samples make 176,400 bytes. Measuring begins about a quarter
        // of that past the present end, rounded down to an even byte so that no sample is read
        // from its middle.
        constexpr std::uintmax_t second = 44'100 * 2 * sizeof(std::int16_t);
        // What was mixed before may still be on its way to the file.
        const std::uintmax_t start = wait_for_size(size() + second / 4) / 2 * 2;
        if (action) {
            action();
        }
        // Reads on from the start to wherever the file has grown, so the stretch can be a little
        // longer than two seconds.
        std::vector<std::int16_t> samples((wait_for_size(size() + 2 * second) - start) / 2);
        std::ifstream file{_recording, std::ios::binary};
        file.seekg(static_cast<std::streamoff>(start));
        file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        int peak = 0;
        for (const std::int16_t sample : samples) {
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

private:
    [[nodiscard]] std::uintmax_t size() const { return std::filesystem::file_size(_recording); }

    // Polls in real time, since the virtual clock says nothing about the mixer. The deadline turns
    // a stalled recording into a failure instead of an endless loop.
    [[nodiscard]] std::uintmax_t wait_for_size(std::uintmax_t wanted) const {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (size() < wanted) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("The recording has stopped.");
            }
            std::this_thread::sleep_for(2ms);
        }
        return size();
    }

    // Later members use earlier ones, and the session, declared last, is destroyed before what it
    // refers to.
    CapturedLog _log;
    TemporaryFolder _folder;
    std::filesystem::path _recording = _folder.path() / "recording.raw";
    VirtualClock _clock;
    RecordingApplication _application{"Test", _folder.path()};
    RecordingServices _services{_clock, _application, {}};
    std::optional<GameSession> _session;
};

// The menu's background noise counts as an effect, so music is judged with the effects off.
TEST_F(AudioRecordingTest, HoldsMusicAndEffectsAndSilenceWhenTheyAreOff) {
    flow().from_ui_callback_configuration_sounds_toggle();
    EXPECT_GT(peak_with(), clearly_heard) << "music";

    flow().from_ui_callback_configuration_music_toggle();
    let_the_player_react();
    EXPECT_EQ(peak_with([this] { play_effect(); }), 0);

    flow().from_ui_callback_configuration_sounds_toggle();
    // Measured first, so that the effect has to stand out from it: with noise at 300, the peak
    // must be above 800.
    const int background_noise = peak_with();
    EXPECT_GT(peak_with([this] { play_effect(); }), background_noise + clearly_heard) << "an effect";

    flow().from_ui_callback_configuration_sounds_toggle();
    flow().from_ui_callback_configuration_music_toggle();
    let_the_player_react();
    EXPECT_GT(peak_with(), clearly_heard) << "music again";
}

TEST_F(AudioRecordingTest, MusicVolumeZeroIsSilentNowAndAfterARestart) {
    flow().from_ui_callback_configuration_sounds_toggle();
    flow().from_ui_callback_configuration_music_volume_update(0.0F);
    EXPECT_EQ(peak_with(), 0);

    // Nothing is set again after the restart, so the silence below has to come from the saved
    // settings.
    launch();
    // Though muted, it makes sure that the device is open.
    play_effect();
    EXPECT_EQ(peak_with(), 0);

    flow().from_ui_callback_configuration_music_volume_update(0.5F);
    let_the_player_react();
    EXPECT_GT(peak_with(), clearly_heard);
}

} // namespace
} // namespace tw
