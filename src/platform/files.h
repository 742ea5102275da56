#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The player's own files. All of these throw std::system_error.

namespace tw {

[[nodiscard]] std::string read_whole_file(const std::filesystem::path& file);

/// Whenever the process or the machine stops, the file holds either its old bytes or all of the new ones. Makes the
/// folder if need be.
void replace_file(const std::filesystem::path& file, std::string_view bytes);

/// Renames the file to "<name>.<label>-<number>", with the first number that is free, and answers that path.
std::filesystem::path move_file_aside(const std::filesystem::path& file, std::string_view label);
/// As move_file_aside(), but the file also stays where it is.
std::filesystem::path copy_file_aside(const std::filesystem::path& file, std::string_view label);

} // namespace tw
