/*
 * Fetches songs by reference from a catalog it owns, with ContentCatalogTools doing the work. The
 * start of the scene loads the catalog and notes the outcome in _has_catalog, which download_song
 * reads to decide whether to load it again.
 */
#include "services/downloads/catalog_songs.h"

#include "services/downloads/content_catalog_tools.h"

namespace tw {

CatalogSongs::CatalogSongs(std::unique_ptr<ContentCatalog> catalog) : _catalog(std::move(catalog)) {}

// Defined here because the header only declares ContentCatalog, and unique_ptr needs the whole
// type to delete it.
CatalogSongs::~CatalogSongs() = default;

bool CatalogSongs::is_downloaded(const std::string& reference) const {
    return ContentCatalogTools::is_downloaded_from_google(*_catalog, reference);
}

void CatalogSongs::download(const std::string& reference, std::function<void(bool)> on_done) {
    start_routine(download_song(reference, std::move(on_done)));
}

std::shared_ptr<const AudioClip> CatalogSongs::load(const std::string& reference) {
    return ContentCatalogTools::asset_load_song(*_catalog, reference);
}

void CatalogSongs::on_start() {
    start_routine(load_catalog());
}

Routine CatalogSongs::load_catalog() {
    co_await ContentCatalogTools::init(*_catalog, _has_catalog);
    _is_ready = true;
}

// Takes its arguments by value, as it can outlive the call that started it.
Routine CatalogSongs::download_song(std::string reference, std::function<void(bool)> on_done) {
    if (!_has_catalog) {
        co_await load_catalog();
    }
    bool is_success = false;
    if (_has_catalog) {
        co_await ContentCatalogTools::pre_download(*_catalog, reference, is_success);
    }
    on_done(is_success);
}

} // namespace tw
