#pragma once

#include "engine/scene/component.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

class AudioClip;
class AudioSource;
class SongDownloads;

struct BuiltInSong {
    std::string _name;
    std::filesystem::path _file;
};

struct DownloadableSong {
    std::string _name;
    std::string _reference;
};

struct Playlist {
    std::vector<BuiltInSong> _built_in;
    std::vector<DownloadableSong> _downloadable;
};

/// Plays one song after another, at random but never the same twice running, and meanwhile downloads the songs that
/// are missing. It looks every two seconds whether the song has ended or something was asked of it.
///
/// Inside, downloadable song d has the index d and built-in song k the index ~k. Others see external indexes, which
/// are these moved up to start at 0.
class MusicController final : public Component {
public:
    /// Without `downloads` only the built-in songs play.
    MusicController(AudioSource& audio_source, Playlist playlist, std::shared_ptr<SongDownloads> downloads);

    /// The built-in songs can play from now on, whatever becomes of the downloads.
    void init(bool is_first_random, int first_song_external_index, bool is_allow_downloads, bool is_player_paused);
    void callback_song_started_set(std::function<void(int external_song_id)> callback);

    /// At 0 the player pauses, and nothing but a higher volume resumes it. A higher one also ends a mute.
    void volume_set(float volume);
    void mute(bool is_mute);
    void start_player(bool is_player_paused);

    void skip_to_next();
    /// While the song is still to be downloaded another one plays.
    void song_play(bool is_random, int internal_song_id);
    void external_song_play(bool is_random, int external_song_id);
    void change_is_allow_downloads(bool is_allow_downloads);

    [[nodiscard]] const std::string& external_songs_name(int external_song_id) const;
    [[nodiscard]] int get_last_playing_external() const;
    [[nodiscard]] int external_total_songs_amount() const;
    [[nodiscard]] bool check_if_song_need_to_be_downloaded(int external_song_id) const;
    [[nodiscard]] bool check_if_song_need_to_be_downloaded_internal(int internal_song_id) const;
    [[nodiscard]] int internal_to_external_song_id(int internal_song_id) const;
    [[nodiscard]] int external_to_internal_songs_id(int external_song_id) const;

private:
    Routine song_player();
    Routine song_player_wait_song_done();
    [[nodiscard]] std::optional<int> choose_song();
    [[nodiscard]] std::optional<int> choose_random_song() const;
    [[nodiscard]] std::shared_ptr<const AudioClip> load_song(int internal_song_id);
    void play_song(int internal_song_id);
    void handle_unmute();
    void open_source();
    [[nodiscard]] bool can_play(int internal_song_id) const;

    Routine find_downloaded_songs();
    Routine songs_downloader();
    void start_downloader();
    void song_arrived(int internal_song_id);
    [[nodiscard]] const std::string& reference_of(int internal_song_id) const;

    AudioSource& _audio_source;
    Playlist _playlist;
    std::shared_ptr<SongDownloads> _downloads;
    std::function<void(int)> _callback_song_started;
    std::map<int, std::shared_ptr<const AudioClip>> _map_song_resource_index_to_audio_clips;

    std::vector<int> _songs_can_play_list;
    std::deque<int> _songs_need_to_download_list;
    bool _is_allow_downloads = false;
    std::optional<int> _play_song_when_downloaded;
    RoutineHandle _downloader;

    bool _is_initialized = false;
    float _audio_volume = 1.0F;
    bool _is_player_paused = true;
    bool _is_initiate_unmute = false;
    bool _is_initiate_change_song = false;
    bool _desired_is_random = false;
    int _desired_song_internal_index = 0;
    int _last_playing_internal_index = 0;
    RoutineHandle _player;
};

} // namespace tw
