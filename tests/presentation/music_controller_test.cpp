/*
 * Drives the music controller with a fake download service and records which songs it announces.
 * Two built-in songs can start at once, while the external ones need the service, which the tests
 * make ready, finish or fail by hand. Most waits are 2.1s, long enough for a change of song or
 * volume to be carried through. The checks compare the order of the songs and of the requested
 * downloads, and what the audio source is doing.
 */
#include "presentation/music/music_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content.h"
#include "presentation/music/song_downloads.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;

// Reports just "here" as present. A download stays open until the test calls the stored callback,
// so its outcome and its moment are chosen by the test. Loading "broken" gives null even after a
// successful download.
class FakeDownloads final : public SongDownloads {
public:
    [[nodiscard]] bool is_ready() const override { return _is_ready; }
    [[nodiscard]] bool is_downloaded(const std::string& reference) const override { return reference == "here"; }
    void download(const std::string& reference, std::function<void(bool)> on_done) override {
        _asked.push_back(reference);
        _finish = std::move(on_done);
    }
    [[nodiscard]] std::shared_ptr<const AudioClip> load(const std::string& reference) override {
        return reference == "broken" ? nullptr : std::make_shared<AudioClip>(reference, AudioClip::Kind::song, 30s);
    }

    bool _is_ready = false;
    std::vector<std::string> _asked;
    std::function<void(bool)> _finish;
};

class MusicTest : public SceneTest {
protected:
    MusicTest() {
        _music.callback_song_started_set([this](int song) { _started.push_back(_music.external_songs_name(song)); });
        _music.volume_set(0.4F);
        step();
    }

    static Playlist playlist() {
        const auto song = ContentFolders::common().require("songs/paper_lanterns.ogg");
        // Both built-in songs use one file and are told apart by name. External songs are numbered
        // after them: Broken is 2, Here 3 and Far 4.
        return {{{"A", song}, {"B", song}}, {{"Broken", "broken"}, {"Here", "here"}, {"Far", "far"}}};
    }
    [[nodiscard]] bool is_heard() const { return _source.is_playing() && !_source.is_muted() && _source.volume() > 0; }
    void finish_download(bool is_success) {
        // The callback is taken out before it runs, because the controller may ask for the next
        // download from within it, and clearing afterwards would lose that request. With no
        // download open this throws, as an empty std::function cannot be called.
        std::exchange(_downloads->_finish, {})(is_success);
        step(2);
    }

    std::shared_ptr<FakeDownloads> _downloads = std::make_shared<FakeDownloads>();
    AudioSource& _source = _scene.root().add<AudioSource>();
    MusicController& _music = _scene.root().add<MusicController>(_source, playlist(), _downloads);
    std::vector<std::string> _started;
};

TEST_F(MusicTest, BuiltInSongsPlayAtOnceAndTakeTurnsWhileTheCatalogueStalls) {
    _music.init(false, 0, true, false);
    EXPECT_TRUE(is_heard());
    EXPECT_EQ(_source.volume(), 0.4F);
    run_for(_source.clip()->length() + 2.1s);
    EXPECT_THAT(_started, ElementsAre("B", "A"));

    _music.skip_to_next();
    run_for(2.1s);
    EXPECT_THAT(_started, ElementsAre("B", "A", "B"));
}

TEST_F(MusicTest, SwitchingOffAndOnGoesOnWithTheSameSongInOneRoutine) {
    _music.init(true, 0, false, false);
    // The count is the measure for the loop below: a switch that started another routine and left
    // the old one running would raise it.
    const std::size_t routines = _scene.routines().count();
    for (const Seconds pause : {0.5s, 5.0s}) {
        _music.mute(true);
        run_for(pause);
        // A pause under two seconds may find the source still playing, so silence is required
        // after the long one alone.
        EXPECT_TRUE(pause < 2s || !_source.is_playing());
        _music.mute(false);
        run_for(2.1s);
        EXPECT_TRUE(is_heard());
        EXPECT_EQ(_scene.routines().count(), routines);
    }
    EXPECT_EQ(_started.size(), 1U);
}

TEST_F(MusicTest, VolumeZeroIsSilentWhateverIsAskedUntilItRises) {
    _music.volume_set(0.0F);
    _music.init(true, 0, false, false);
    // The second round repeats the checks once a song has already been started, so neither a first
    // start nor a resumed one may break the silence.
    for (int round = 0; round < 2; ++round) {
        const std::size_t songs = _started.size();
        _music.mute(false);
        _music.skip_to_next();
        run_for(5s);
        EXPECT_FALSE(_source.is_playing());
        EXPECT_EQ(_started.size(), songs);

        _music.volume_set(0.7F);
        run_for(2.1s);
        EXPECT_TRUE(is_heard());
        EXPECT_EQ(_source.volume(), 0.7F);
        _music.volume_set(0.0F);
        // Read without a step in between, so the sound must be gone at once.
        EXPECT_FALSE(is_heard());
    }
}

TEST_F(MusicTest, DownloadsRunWhilePausedAndAFailedOneGoesLast) {
    _downloads->_is_ready = true;
    _music.init(true, 0, true, true);
    EXPECT_FALSE(_music.check_if_song_need_to_be_downloaded(3));
    EXPECT_TRUE(_music.check_if_song_need_to_be_downloaded(4));
    // The failed "broken" moves behind "far", which is asked for next; when that succeeds,
    // "broken" gets its second try. Downloads are then disallowed, so its second failure leads to
    // no fourth request.
    finish_download(false);
    finish_download(true);
    _music.change_is_allow_downloads(false);
    finish_download(false);
    EXPECT_THAT(_downloads->_asked, ElementsAre("broken", "far", "broken"));
    EXPECT_FALSE(_music.check_if_song_need_to_be_downloaded(4));
    EXPECT_TRUE(_started.empty());
}

TEST_F(MusicTest, AWantedSongIsFetchedFirstAndTakesOverAndABrokenOneIsSkipped) {
    // Far is wanted while the service is not ready, so a built-in song fills in. Once the service
    // is ready, "far" is requested ahead of "broken", although it stands later in the list.
    _music.init(false, 4, true, false);
    _downloads->_is_ready = true;
    step();
    EXPECT_THAT(_downloads->_asked, ElementsAre("far"));
    finish_download(true);
    run_for(2.1s);
    EXPECT_THAT(_started, ElementsAre(testing::AnyOf("A", "B"), "Far"));

    // This download succeeds, yet the song asked for next cannot be loaded. The controller has to
    // move on to another one, which makes the third start.
    finish_download(true);
    _music.external_song_play(false, 2);
    run_for(20s);
    EXPECT_EQ(_started.size(), 3U);
    EXPECT_TRUE(is_heard());
}

} // namespace
} // namespace tw
