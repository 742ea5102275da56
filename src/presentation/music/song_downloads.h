#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tw {

class AudioClip;

/// Where the music player gets the songs that do not ship with the game. A reference names a song in the catalogue.
class SongDownloads {
public:
    virtual ~SongDownloads() = default;

    /// Asked every frame until it holds; nothing else is asked before.
    [[nodiscard]] virtual bool is_ready() const = 0;
    /// False for an invalid reference.
    [[nodiscard]] virtual bool is_downloaded(const std::string& reference) const = 0;
    /// Calls back once, on the main thread. A failed song is asked for again at once, so failures should take time.
    virtual void download(const std::string& reference, std::function<void(bool is_success)> on_done) = 0;
    /// Null when it cannot be played. The song is released with the clip.
    [[nodiscard]] virtual std::shared_ptr<const AudioClip> load(const std::string& reference) = 0;
};

} // namespace tw
