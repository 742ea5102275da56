#include "platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace tw {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// The file is written for a shell to read: `XDG_PICTURES_DIR="$HOME/Pictures"`, with a backslash before any quote,
/// backslash or dollar in the name. Only a path below $HOME or an absolute one counts.
std::optional<fs::path> user_dir_in(const std::string& line, std::string_view variable) {
    const std::string start = std::string{variable} + "=\"";
    if (!line.starts_with(start)) {
        return std::nullopt;
    }
    std::string value;
    bool is_closed = false;
    for (std::size_t at = start.size(); at < line.size() && !is_closed; ++at) {
        if (line[at] == '\\' && at + 1 < line.size()) {
            value += line[++at];
        } else {
            is_closed = line[at] == '"';
            value += is_closed ? "" : std::string(1, line[at]);
        }
    }
    constexpr std::string_view home = "$HOME";
    if (!is_closed) {
        return std::nullopt;
    }
    if (value == home || value.starts_with(std::string{home} + "/")) {
        return home_folder() / fs::path{value.substr(home.size())}.relative_path();
    }
    return value.starts_with('/') ? std::optional{fs::path{value}} : std::nullopt;
}

/// Without a trailing slash, so that the last part is the folder's name.
fs::path without_trailing_slash(const fs::path& folder) {
    const fs::path normal = folder.lexically_normal();
    return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}

} // namespace

fs::path home_folder() {
    if (std::string home = environment("HOME"); !home.empty()) {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : fs::current_path();
}

fs::path xdg_folder(const char* variable, const char* below_home) {
    // The convention says to ignore a variable that holds a relative path.
    const fs::path folder = environment(variable);
    return folder.is_absolute() ? folder : home_folder() / below_home;
}

fs::path pictures_folder() {
    std::optional<fs::path> folder;
    std::ifstream file{xdg_folder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs"};
    for (std::string line; std::getline(file, line);) {
        if (std::optional<fs::path> named = user_dir_in(line, "XDG_PICTURES_DIR")) {
            folder = std::move(named);
        }
    }
    // A trailing slash would leave the folder without a name to tell the player.
    return without_trailing_slash(folder.value_or(home_folder() / "Pictures"));
}

std::string folder_name_for_people(const fs::path& folder) {
    const fs::path normal = without_trailing_slash(folder);
    if (normal == without_trailing_slash(home_folder())) {
        return "home";
    }
    return normal.has_filename() ? normal.filename().string() : normal.string();
}

} // namespace tw
