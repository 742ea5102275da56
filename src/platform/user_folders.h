#pragma once

#include <filesystem>
#include <string>

namespace tw {

/// The user's home folder, from HOME or else the user database.
[[nodiscard]] std::filesystem::path home_folder();

/// One of the XDG base folders, such as XDG_DATA_HOME, or its usual place below the home folder when the variable is
/// unset or not absolute.
[[nodiscard]] std::filesystem::path xdg_folder(const char* variable, const char* below_home);

/// Where the user keeps pictures: XDG_PICTURES_DIR as the user-dirs.dirs file of the configuration folder names it,
/// or else ~/Pictures. It may not exist yet.
[[nodiscard]] std::filesystem::path pictures_folder();

/// What a person calls a folder: its own name, or "home" for the home folder, which user-dirs.dirs names for a folder
/// that is turned off.
[[nodiscard]] std::string folder_name_for_people(const std::filesystem::path& folder);

} // namespace tw
