#pragma once

#include "engine/scene/component.h"
#include "presentation/music/song_downloads.h"

namespace tw {

class ContentCatalog;

/// Gives the music player its downloadable songs out of a catalog.
class CatalogSongs final : public Component, public SongDownloads {
public:
    explicit CatalogSongs(std::unique_ptr<ContentCatalog> catalog);
    CatalogSongs(const CatalogSongs&) = delete;
    CatalogSongs& operator=(const CatalogSongs&) = delete;
    ~CatalogSongs() override;

    /// Also when the catalog could not be loaded: each download then tries that first.
    [[nodiscard]] bool is_ready() const override { return _is_ready; }
    [[nodiscard]] bool is_downloaded(const std::string& reference) const override;
    void download(const std::string& reference, std::function<void(bool is_success)> on_done) override;
    [[nodiscard]] std::shared_ptr<const AudioClip> load(const std::string& reference) override;

private:
    void on_start() override;
    Routine load_catalog();
    Routine download_song(std::string reference, std::function<void(bool)> on_done);

    std::unique_ptr<ContentCatalog> _catalog;
    bool _is_ready = false;
    bool _has_catalog = false;
};

} // namespace tw
