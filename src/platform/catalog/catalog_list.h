#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace tw {

inline constexpr std::string_view catalog_list_name = "catalog.json";

/// What a server's list says about one key, and where its content is kept on the device.
struct CatalogEntry {
    [[nodiscard]] bool matches(std::string_view bytes) const;

    std::int64_t _size = 0;
    std::string _digest;
    std::filesystem::path _file;
    bool _is_on_device = false;
};

using CatalogList = std::map<std::string, CatalogEntry>;

/// Leaves out the entries whose key, size or digest cannot be right. The files of the others lie directly in `folder`.
/// Throws ContentError.
[[nodiscard]] CatalogList parse_catalog_list(std::string_view text, const std::filesystem::path& folder);

/// Removes the content that an earlier list named and this one does not.
void remove_unlisted(const CatalogList& list, const std::filesystem::path& folder);

} // namespace tw
