/*
 * Turns a catalog's polled requests into routines, and its files into songs and pictures. The
 * routines all end in wait_for, which reports through is_success; the asset functions share
 * asset_load, which turns a missing or unusable file into null.
 */
#include "services/downloads/content_catalog_tools.h"

#include "engine/audio/audio_clip.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/render/sprite.h"

namespace tw::ContentCatalogTools {
namespace {

/// A small file can state a size that would take all memory to decode.
constexpr int longest_picture_side = 4096;

// Polls once a frame. The request is held by value, so it lives as long as the routine does. A
// request that is already finished costs no frame.
Routine wait_for(CatalogRequest request, bool& is_success) {
    while (request() == RequestStatus::running) {
        co_await next_frame();
    }
    is_success = request() == RequestStatus::succeeded;
}

// Only ContentError is caught, so a load function rejects a file by throwing it; the warning then
// names the key.
template <class Load>
auto asset_load(const ContentCatalog& catalog, const std::string& key, Load load) -> decltype(load({})) {
    const std::optional<std::filesystem::path> file = catalog.file_of(key);
    try {
        return file ? load(*file) : nullptr;
    } catch (const ContentError& error) {
        log::warning("The content of {} is of no use: {}", key, error.what());
        return nullptr;
    }
}

} // namespace

Routine init(ContentCatalog& catalog, bool& is_success) {
    return wait_for(catalog.load(), is_success);
}

bool is_valid_reference(const ContentCatalog& catalog, const std::string& reference) {
    return catalog.download_size(reference).has_value();
}

bool is_downloaded_from_google(const ContentCatalog& catalog, const std::string& reference) {
    // A size of 0 means nothing is left to fetch. An invalid reference has no size, and an empty
    // optional never equals 0.
    return catalog.download_size(reference) == 0;
}

Routine pre_download(ContentCatalog& catalog, std::string reference, bool& is_success) {
    return wait_for(catalog.download(reference), is_success);
}

Routine pre_download(ContentCatalog& catalog, std::vector<std::string> references, bool& is_success) {
    // An empty list therefore succeeds. Once one reference fails the result stays false, even if
    // the next one arrives.
    is_success = true;
    for (const std::string& reference : references) {
        bool has_arrived = false;
        co_await pre_download(catalog, reference, has_arrived);
        is_success = is_success && has_arrived;
    }
}

std::shared_ptr<const AudioClip> asset_load_song(const ContentCatalog& catalog, const std::string& key) {
    return asset_load(catalog, key,
                      [](const std::filesystem::path& file) { return AudioClip::load(file, AudioClip::Kind::song); });
}

std::shared_ptr<const Sprite> asset_load_picture(const ContentCatalog& catalog, const std::string& key) {
    return asset_load(catalog, key, [](const std::filesystem::path& file) {
        const std::shared_ptr<Texture> texture = Texture::load(file);
        // The longer side counts: 4096 by 100 passes, 4097 by 100 does not. The throw is caught in
        // asset_load, so the caller gets null.
        if (std::max(texture->size().x, texture->size().y) > longest_picture_side) {
            throw ContentError(file.string() + ": expected a smaller picture");
        }
        return std::make_shared<const Sprite>(Sprite{texture});
    });
}

} // namespace tw::ContentCatalogTools
