#pragma once

#include <memory>

namespace tw {

struct SceneContext;
class SongDownloads;

/// The music player with the songs of songs/playlist.json. Comes after build_sound(), whose music channel it takes.
void build_music(SceneContext& context, std::shared_ptr<SongDownloads> downloads = nullptr);

} // namespace tw
