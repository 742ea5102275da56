/*
 * Turns a server's list into entries whose files are named by digest, checks bytes against an
 * entry, and clears out files that no entry names. Because the name follows the content, changed
 * content gets a new file and the old one becomes removable.
 */
#include "platform/catalog/catalog_list.h"

#include "engine/data.h"
#include "platform/catalog/content_catalog.h"
#include "platform/catalog/digest.h"

#include <algorithm>

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t largest_content = 64 << 20;
constexpr std::size_t digest_length = 64;

// Capitals are refused because sha256_of writes lower case and matches compares the texts exactly.
bool is_digest(std::string_view text) {
    return text.size() == digest_length && text.find_first_not_of("0123456789abcdef") == text.npos;
}

} // namespace

bool CatalogEntry::matches(std::string_view bytes) const {
    // The size goes first, so bytes of the wrong length are never hashed.
    return std::ssize(bytes) == _size && sha256_of(bytes) == _digest;
}

CatalogList parse_catalog_list(std::string_view text, const fs::path& folder) {
    CatalogList entries;
    for (const Data& item : Data::parse(text, std::string{catalog_list_name})["entries"].items()) {
        const auto key = item["key"].as<std::string>();
        CatalogEntry entry{._size = item["size"].as<std::int64_t>(), ._digest = item["sha256"].as<std::string>()};
        if (is_valid_key(key) && is_digest(entry._digest) && entry._size > 0 && entry._size <= largest_content) {
            // Readers tell a file's kind by its ending.
            entry._file = folder / (entry._digest + fs::path{key}.extension().string());
            // When a key occurs twice, emplace keeps the first entry.
            entries.emplace(key, std::move(entry));
        }
    }
    return entries;
}

void remove_unlisted(const CatalogList& list, const fs::path& folder) {
    for (const fs::path file : fs::directory_iterator{folder}) {
        const auto is_this_file = [&](const auto& entry) { return entry.second._file == file; };
        // Whole paths are compared, so `folder` must be spelled as it was for parse_catalog_list.
        // Files not named by a digest stay.
        if (is_digest(file.stem().string()) && std::ranges::none_of(list, is_this_file)) {
            fs::remove(file);
        }
    }
}

} // namespace tw
