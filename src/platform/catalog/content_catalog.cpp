/*
 * Reads content through file_of, answering nothing both for an absent file and for one that fails
 * to read, and checks the form of keys.
 */
#include "platform/catalog/content_catalog.h"

#include "platform/files.h"

namespace tw {

std::optional<std::string> ContentCatalog::read(const std::string& key) const {
    const std::optional<std::filesystem::path> file = file_of(key);
    try {
        return file ? std::optional{read_whole_file(*file)} : std::nullopt;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

bool is_valid_key(std::string_view key) {
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./";
    // With the added slashes, "", "/a" and "a/" all contain "//", and "../a" contains "/.".
    const std::string path = "/" + std::string{key} + "/";
    return key.find_first_not_of(letters) == key.npos && path.find("//") == path.npos && path.find("/.") == path.npos;
}

} // namespace tw
