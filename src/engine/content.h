#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// A content file is missing or malformed. The message names the file, the place in it and what was expected.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folders in which content is looked up by its relative name. The first that has the file wins, so a game
/// can replace anything that is common.
class ContentFolders {
public:
    explicit ContentFolders(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    /// The common content and what the build baked.
    [[nodiscard]] static ContentFolders common();
    /// One game's folder, ahead of the common content.
    [[nodiscard]] static ContentFolders of_game(const std::filesystem::path& game_folder);

    [[nodiscard]] std::optional<std::filesystem::path> find(std::string_view name) const;
    /// Throws ContentError when no folder has the file.
    [[nodiscard]] std::filesystem::path require(std::string_view name) const;

private:
    std::vector<std::filesystem::path> _folders;
};

/// share/tilewright beside the executable's bin folder, in a build tree as in an installation.
[[nodiscard]] std::filesystem::path share_folder();
/// Holds a folder for each game.
[[nodiscard]] std::filesystem::path games_folder();

/// The bytes of a content file. Throws ContentError when it cannot be read.
[[nodiscard]] std::string read_content_file(const std::filesystem::path& file);

} // namespace tw
