/*
 * Makes links from game names, and reads a link back by comparing it with the link of each entry
 * in the games folder, so only a name found there is ever answered.
 */
#include "platform/game_link.h"

#include "engine/content.h"

namespace tw {

std::string store_identifier_of(std::string_view game_name) {
    return "tilewright-" + std::string{game_name};
}

std::string link_to_game(std::string_view game_name) {
    return "game:" + store_identifier_of(game_name);
}

std::optional<std::string> installed_game_of(std::string_view link) {
    std::error_code ignored;
    // A folder that cannot be opened yields no entries, and so no game.
    for (const auto& folder : std::filesystem::directory_iterator{games_folder(), ignored}) {
        if (std::string name = folder.path().filename().string(); link == link_to_game(name)) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace tw
