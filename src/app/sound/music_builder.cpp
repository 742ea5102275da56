/*
 * Turns songs/playlist.json into a Playlist and starts a MusicController with it, on the audio
 * source that the mixer keeps for background music.
 */
#include "app/sound/music_builder.h"

#include "app/scene_context.h"
#include "engine/data.h"
#include "presentation/music/music_controller.h"
#include "presentation/sound/audio_effects.h"

namespace tw {
namespace {

Playlist read_playlist(const ContentFolders& content) {
    const Data data = Data::load(content.require("songs/playlist.json"));
    Playlist playlist;
    for (const Data& song : data["built_in"].items()) {
        // A built-in song is resolved to its file under songs/ right here, while the playlist is
        // read.
        playlist._built_in.push_back(
            {song["name"].as<std::string>(), content.require("songs/" + song["file"].as<std::string>())});
    }
    // These songs keep their reference as plain text, and no file is looked up for them.
    for (const Data& song : data["downloadable"].items()) {
        playlist._downloadable.push_back({song["name"].as<std::string>(), song["reference"].as<std::string>()});
    }
    return playlist;
}

} // namespace

// A null `downloads` is passed on as it is; build_song_downloads() gives one when there is no
// catalogue address.
void build_music(SceneContext& context, std::shared_ptr<SongDownloads> downloads) {
    AudioSource& source = context._components._audio_effects->source_of(AudioChannelName::BackgroundMusic);
    context._components._music_controller = &context.add_controller<MusicController>(
        "music", source, read_playlist(context._content), std::move(downloads));
}

} // namespace tw
