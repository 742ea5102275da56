/*
 * Serves the installed games as a catalog, with nothing to fetch: every request is finished when
 * it is returned, and each known key has a download size of 0. The collection key is special,
 * since its text is composed by read from the list of games instead of coming from a file.
 */
#include "services/promotion/bundled_catalog.h"

#include "core/catalogue/game_definition.h"
#include "platform/game_link.h"
#include "services/promotion/promotional_info.h"

namespace tw {
namespace {

CatalogRequest finished(bool is_success) {
    return [is_success] { return is_success ? RequestStatus::succeeded : RequestStatus::failed; };
}

} // namespace

BundledCatalog::BundledCatalog(std::filesystem::path games_folder, std::string collection_key)
    : _games_folder(std::move(games_folder)), _collection_key(std::move(collection_key)) {}

CatalogRequest BundledCatalog::load() {
    return finished(true);
}

std::optional<std::int64_t> BundledCatalog::download_size(const std::string& key) const {
    // The collection key needs its own test because no file has to stand behind it.
    return key == _collection_key || file_of(key) ? std::optional<std::int64_t>{0} : std::nullopt;
}

CatalogRequest BundledCatalog::download(const std::string& key) {
    return finished(download_size(key).has_value());
}

std::optional<std::filesystem::path> BundledCatalog::file_of(const std::string& key) const {
    return is_valid_key(key) ? ContentFolders{{_games_folder}}.find(key) : std::nullopt;
}

std::optional<std::string> BundledCatalog::read(const std::string& key) const {
    if (key != _collection_key) {
        return ContentCatalog::read(key);
    }
    PromotionalInfosCollection collection;
    for (const GameListing& game : list_games(_games_folder)) {
        // The image key is a path below the games' folder, so file_of can find it later. Equal
        // weights give each game the same chance.
        collection.push_back({._image_keys = {game._name + "/art/logo.svg"},
                              ._messages = {"Also try " + game._title + "!"},
                              ._link = link_to_game(game._name),
                              ._appearance_weight = 1.0F});
    }
    return to_json(collection);
}

} // namespace tw
