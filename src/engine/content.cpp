/*
 * Finds content files by trying a list of folders in order, and reads them whole. find() answers
 * nothing for a missing file, while require() and read_content_file() throw ContentError with a
 * message naming it. The shared folders are located from the running program's own path.
 */
#include "engine/content.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace tw {

ContentFolders ContentFolders::common() {
    return ContentFolders({share_folder() / "content" / "common", share_folder() / "baked"});
}

ContentFolders ContentFolders::of_game(const std::filesystem::path& game_folder) {
    ContentFolders content = common();
    // Put in front, so that a game's file hides a common one of the same name.
    content._folders.insert(content._folders.begin(), game_folder);
    return content;
}

std::optional<std::filesystem::path> ContentFolders::find(std::string_view name) const {
    for (const auto& folder : _folders) {
        std::error_code ignored;
        // With an error code, a folder that cannot be examined counts as not having the file, and
        // the search goes on.
        if (auto file = folder / name; std::filesystem::exists(file, ignored)) {
            return file;
        }
    }
    return std::nullopt;
}

std::filesystem::path ContentFolders::require(std::string_view name) const {
    if (auto file = find(name)) {
        return *file;
    }
    std::string places;
    for (const auto& folder : _folders) {
        places += (places.empty() ? "" : " or ") + folder.string();
    }
    throw ContentError(fmt::format("{}: expected this file in {}", name, places));
}

std::filesystem::path share_folder() {
    // Worked out once and kept. A program at /opt/app/bin/game gives /opt/app/share/tilewright.
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tilewright";
    return folder;
}

std::filesystem::path games_folder() {
    return share_folder() / "content" / "games";
}

std::string read_content_file(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::ifstream stream(file, std::ios::binary);
    // On Linux a directory can be opened as a stream too, so the file type is checked as well.
    if (!stream || !std::filesystem::is_regular_file(file, ignored)) {
        throw ContentError(fmt::format("{}: expected a readable file", file.string()));
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

} // namespace tw
