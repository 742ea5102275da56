/*
 * Plays songs one after another while fetching further ones in the background. Requests only set
 * flags; the song_player() routine polls them, chooses a song, plays it and waits for its end, a
 * pause or a new request. A second routine works through the download queue, and each song that
 * arrives joins the list of playable ones. Both routines share that list, the queue and the wish
 * for a song still to be fetched. init() has to come first, as the player does not start before
 * it.
 */
#include "presentation/music/music_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content.h"
#include "presentation/music/song_downloads.h"

#include <algorithm>

namespace tw {
namespace {

// Also the longest that a request to change, pause or resume waits for the running player to
// notice it, give or take a frame.
constexpr Seconds waiting_between_polling_song_done_or_request = 2s;

template <class List>
int count_of(const List& list) {
    return static_cast<int>(list.size());
}

template <class List>
const auto& entry_of(const List& list, int index) {
    // A negative index turns into a huge one here, which at() rejects.
    return list.at(static_cast<std::size_t>(index));
}

} // namespace

MusicController::MusicController(AudioSource& audio_source, Playlist playlist, std::shared_ptr<SongDownloads> downloads)
    : _audio_source(audio_source), _playlist(std::move(playlist)), _downloads(std::move(downloads)) {}

void MusicController::init(bool is_first_random, int first_song_external_index, bool is_allow_downloads,
                           bool is_player_paused) {
    for (int index = 0; index < count_of(_playlist._built_in); ++index) {
        // Internal ids keep the two lists apart by sign: built-in songs 0, 1, 2 become -1, -2, -3,
        // while downloadable ones count up from 0. Applying ~ again gives the index back.
        _songs_can_play_list.push_back(~index);
    }
    // Has to be set before the first song is requested below, or start_player() would ignore the
    // request.
    _is_initialized = true;
    change_is_allow_downloads(is_allow_downloads);
    if (_downloads) {
        start_routine(find_downloaded_songs());
    }
    if (!is_player_paused) {
        external_song_play(is_first_random, first_song_external_index);
    }
}

void MusicController::callback_song_started_set(std::function<void(int)> callback) {
    _callback_song_started = std::move(callback);
}

void MusicController::volume_set(float volume) {
    // Written this way round, the comparison turns NaN into 0 as well as negative volumes.
    _audio_volume = volume > 0.0F ? volume : 0.0F;
    _audio_source.set_volume(_audio_volume);
    if (_audio_volume == 0.0F) {
        // Silence pauses the player, so a song does not run on unheard; a later volume above 0
        // resumes it.
        _is_player_paused = true;
    } else if (_is_player_paused) {
        mute(false);
    }
}

void MusicController::mute(bool is_mute) {
    if (is_mute) {
        _is_player_paused = true;
    } else if (_is_initialized && _audio_volume > 0.0F) {
        // A source that has stopped needs to be resumed, and the flag makes song_player() do that
        // instead of choosing a new song. If the pause has not reached the source yet, there is
        // nothing to resume.
        _is_initiate_unmute = _is_initiate_unmute || !_audio_source.is_playing();
        start_player(false);
    }
}

void MusicController::start_player(bool is_player_paused) {
    if (!_is_initialized || is_player_paused || _audio_volume == 0.0F) {
        return;
    }
    _is_player_paused = false;
    // One that has not noticed the pause yet simply goes on.
    if (!_player.is_running()) {
        start_routine(song_player(), _player);
    }
}

void MusicController::skip_to_next() {
    song_play(true, 0);
}

void MusicController::song_play(bool is_random, int internal_song_id) {
    // Only notes the wish, which choose_song() takes up later. A second call before that replaces
    // the first.
    _is_initiate_change_song = true;
    _desired_is_random = is_random;
    _desired_song_internal_index = internal_song_id;
    start_player(false);
}

void MusicController::external_song_play(bool is_random, int external_song_id) {
    song_play(is_random, external_to_internal_songs_id(external_song_id));
}

void MusicController::change_is_allow_downloads(bool is_allow_downloads) {
    _is_allow_downloads = is_allow_downloads;
    // Starts the downloader if it had run out. When downloads are forbidden, a running one
    // finishes its current song and stops at its loop condition.
    start_downloader();
}

const std::string& MusicController::external_songs_name(int external_song_id) const {
    const int song = external_to_internal_songs_id(external_song_id);
    return song < 0 ? entry_of(_playlist._built_in, ~song)._name : entry_of(_playlist._downloadable, song)._name;
}

int MusicController::get_last_playing_external() const {
    return internal_to_external_song_id(_last_playing_internal_index);
}

int MusicController::external_total_songs_amount() const {
    return count_of(_playlist._built_in) + count_of(_playlist._downloadable);
}

bool MusicController::check_if_song_need_to_be_downloaded(int external_song_id) const {
    return check_if_song_need_to_be_downloaded_internal(external_to_internal_songs_id(external_song_id));
}

bool MusicController::check_if_song_need_to_be_downloaded_internal(int internal_song_id) const {
    return internal_song_id >= 0 && !can_play(internal_song_id);
}

int MusicController::internal_to_external_song_id(int internal_song_id) const {
    // External ids run from 0 without a gap. With three built-in songs, -3 to -1 become 0 to 2, so
    // these appear in reverse order, and the first downloadable song becomes 3.
    return internal_song_id + count_of(_playlist._built_in);
}

int MusicController::external_to_internal_songs_id(int external_song_id) const {
    return external_song_id - count_of(_playlist._built_in);
}

Routine MusicController::song_player() {
    while (!_is_player_paused) {
        // While a resume is pending, no song is chosen, and the wait below carries it out through
        // handle_unmute().
        if (!_is_initiate_unmute) {
            if (const std::optional<int> song = choose_song()) {
                play_song(*song);
            }
        }
        co_await song_player_wait_song_done();
    }
}

Routine MusicController::song_player_wait_song_done() {
    do {
        co_await wait_real(waiting_between_polling_song_done_or_request);
        // Comes before the loop condition, so that a resumed source already counts as playing when
        // it is checked.
        handle_unmute();
    } while (!_is_player_paused && _audio_source.is_playing() && !_is_initiate_change_song);

    if (_is_player_paused) {
        // A pause keeps the clip, so the song can go on from where it stopped. Otherwise the
        // source lets go of it before the next choice.
        _audio_source.set_volume(0.0F);
        _audio_source.set_muted(true);
        _audio_source.pause();
    } else {
        _audio_source.set_clip(nullptr);
    }
}

std::optional<int> MusicController::choose_song() {
    // The exchange uses up the request. Without one, as when a song has simply ended, the choice
    // is random.
    if (std::exchange(_is_initiate_change_song, false) && !_desired_is_random) {
        const int desired = _desired_song_internal_index;
        if (can_play(desired)) {
            return desired;
        }
        if (_is_allow_downloads) {
            // A song that is being downloaded right now, or has not been listed yet, is not in the
            // queue and must not be added here. The mark below is enough for it to be played on
            // arrival; a random song fills the time until then.
            if (std::erase(_songs_need_to_download_list, desired) > 0) {
                _songs_need_to_download_list.push_front(desired);
            }
            _play_song_when_downloaded = desired;
        }
    }
    return choose_random_song();
}

std::optional<int> MusicController::choose_random_song() const {
    std::vector<int> songs = _songs_can_play_list;
    // Leaves out the last song to avoid a repeat, unless it is the only one. With no songs at all
    // the player gets nothing and asks again after its wait.
    if (songs.size() > 1) {
        std::erase(songs, _last_playing_internal_index);
    }
    return songs.empty() ? std::nullopt : std::optional{entry_of(songs, random().range(0, count_of(songs)))};
}

std::shared_ptr<const AudioClip> MusicController::load_song(int internal_song_id) {
    if (internal_song_id >= 0) {
        return _downloads->load(reference_of(internal_song_id));
    }
    // A failed load leaves its null entry in the map, so a broken built-in song is not read again
    // and play_song() skips it each time.
    const auto [entry, is_new] = _map_song_resource_index_to_audio_clips.try_emplace(~internal_song_id);
    if (is_new) {
        try {
            entry->second = AudioClip::load(entry_of(_playlist._built_in, entry->first)._file, AudioClip::Kind::song);
        } catch (const ContentError& error) {
            log::warning("A song is skipped: {}", error.what());
        }
    }
    return entry->second;
}

void MusicController::play_song(int internal_song_id) {
    std::shared_ptr<const AudioClip> clip = load_song(internal_song_id);
    if (!clip) {
        _desired_is_random = true;
        return;
    }
    _audio_source.set_clip(std::move(clip));
    // Set before the callback, which is given this song's external id.
    _last_playing_internal_index = internal_song_id;
    open_source();
    _audio_source.play();
    if (_callback_song_started) {
        log::guarded("The song-started callback", [this] { _callback_song_started(get_last_playing_external()); });
    }
}

void MusicController::handle_unmute() {
    // The flag is cleared even if the player has been paused again, which drops the resume.
    if (std::exchange(_is_initiate_unmute, false) && !_is_player_paused) {
        // Undoes the zero volume and the muting that the pause left on the source.
        open_source();
        _audio_source.unpause();
    }
}

void MusicController::open_source() {
    _audio_source.set_volume(_audio_volume);
    _audio_source.set_muted(false);
}

bool MusicController::can_play(int internal_song_id) const {
    return std::ranges::find(_songs_can_play_list, internal_song_id) != _songs_can_play_list.end();
}

Routine MusicController::find_downloaded_songs() {
    while (!_downloads->is_ready()) {
        co_await next_frame();
    }
    for (int song = 0; song < count_of(_playlist._downloadable); ++song) {
        if (_downloads->is_downloaded(reference_of(song))) {
            song_arrived(song);
        } else if (_play_song_when_downloaded == song) {
            // The song was asked for before the queue existed, so it gets its place at the front
            // now.
            _songs_need_to_download_list.push_front(song);
        } else {
            _songs_need_to_download_list.push_back(song);
        }
    }
    // The downloader started by init() may have ended on an empty queue, so it is started again
    // now that the queue is filled.
    start_downloader();
}

void MusicController::start_downloader() {
    if (!_downloader.is_running()) {
        start_routine(songs_downloader(), _downloader);
    }
}

Routine MusicController::songs_downloader() {
    while (_is_allow_downloads && !_songs_need_to_download_list.empty()) {
        const int song = _songs_need_to_download_list.front();
        _songs_need_to_download_list.pop_front();

        // Shared, since the answer may come after the scene has ended.
        const auto outcome = std::make_shared<std::optional<bool>>();
        _downloads->download(reference_of(song), [outcome](bool is_success) { *outcome = is_success; });
        while (!outcome->has_value()) {
            co_await next_frame();
        }
        if (outcome->value()) {
            song_arrived(song);
        } else {
            // A failed song goes to the back, so the others get their turn before it is tried
            // again.
            _songs_need_to_download_list.push_back(song);
        }
        // Passing a frame between songs keeps downloads that fail at once from looping within a
        // single frame.
        co_await next_frame();
    }
}

void MusicController::song_arrived(int internal_song_id) {
    _songs_can_play_list.push_back(internal_song_id);
    if (_play_song_when_downloaded != internal_song_id) {
        return;
    }
    _play_song_when_downloaded.reset();
    // Unlike song_play(), this leaves a paused player paused.
    if (!std::exchange(_is_initiate_change_song, true)) {
        _desired_is_random = false;
        _desired_song_internal_index = internal_song_id;
    }
}

const std::string& MusicController::reference_of(int internal_song_id) const {
    return entry_of(_playlist._downloadable, internal_song_id)._reference;
}

} // namespace tw
