#pragma once

#include "platform/catalog/content_catalog.h"

namespace tw {

/// The catalog that serves where no address is set. It promotes the games of this installation, each with its title
/// and logo, so a new game needs no entry anywhere. Its other keys are the files below the games' folder.
class BundledCatalog final : public ContentCatalog {
public:
    BundledCatalog(std::filesystem::path games_folder, std::string collection_key);

    [[nodiscard]] CatalogRequest load() override;
    [[nodiscard]] std::optional<std::int64_t> download_size(const std::string& key) const override;
    [[nodiscard]] CatalogRequest download(const std::string& key) override;
    [[nodiscard]] std::optional<std::filesystem::path> file_of(const std::string& key) const override;
    [[nodiscard]] std::optional<std::string> read(const std::string& key) const override;

private:
    std::filesystem::path _games_folder;
    std::string _collection_key;
};

} // namespace tw
