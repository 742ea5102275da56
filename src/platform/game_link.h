#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// What a game is known by outside: the name of its desktop entry, and a part of its links in any store.
[[nodiscard]] std::string store_identifier_of(std::string_view game_name);
/// A link that Application::open_link() answers by starting that game of this installation.
[[nodiscard]] std::string link_to_game(std::string_view game_name);
/// None for a link of another kind, or to a game that is not installed.
[[nodiscard]] std::optional<std::string> installed_game_of(std::string_view link);

} // namespace tw
