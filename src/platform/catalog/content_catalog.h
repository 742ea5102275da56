#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tw {

enum class RequestStatus { running, succeeded, failed };

/// Tells how something that was asked of a catalog stands. It is polled on the main thread, and always comes to an end.
using CatalogRequest = std::function<RequestStatus()>;

/// Data that is known by keys, and may have to be downloaded before it can be read. Nothing here waits for a network.
class ContentCatalog {
public:
    virtual ~ContentCatalog() = default;

    /// Gets the list of keys. Until it has succeeded there are none.
    [[nodiscard]] virtual CatalogRequest load() = 0;
    /// The bytes still to be downloaded, so 0 for what is on the device. None for an unknown key.
    [[nodiscard]] virtual std::optional<std::int64_t> download_size(const std::string& key) const = 0;
    [[nodiscard]] virtual CatalogRequest download(const std::string& key) = 0;

    /// These two answer only for what is on the device.
    [[nodiscard]] virtual std::optional<std::filesystem::path> file_of(const std::string& key) const = 0;
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& key) const;
};

/// A key is a relative path of plain names, so that it can lead neither out of a folder nor to another address.
[[nodiscard]] bool is_valid_key(std::string_view key);

} // namespace tw
