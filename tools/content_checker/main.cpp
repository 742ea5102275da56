// Holds games to the rules that their content must satisfy, and names the file and level of every fault.

#include "content_checker/rules/rules.h"
#include "engine/content.h"
#include "engine/log.h"

#include <fmt/core.h>

namespace {

using namespace tw;

// Content that cannot be read becomes the folder's only fault, so the remaining games are still
// checked. Other exceptions pass through to `main` and end the run.
std::vector<std::string> check_folder(const std::filesystem::path& folder) {
    try {
        return check_game(load_game_definition(folder));
    } catch (const ContentError& unreadable) {
        return {unreadable.what()};
    }
}

std::vector<std::filesystem::path> shipped_games() {
    std::vector<std::filesystem::path> folders;
    for (const GameListing& game : list_games(games_folder())) {
        // This resolves links and relative parts, and throws when the folder does not exist.
        folders.push_back(std::filesystem::canonical(game._folder));
    }
    return folders;
}

int check_folders(const std::vector<std::filesystem::path>& folders) {
    int fault_count = 0;
    for (const std::filesystem::path& folder : folders) {
        for (const std::string& fault : check_folder(folder)) {
            fmt::print("{}\n", fault);
            ++fault_count;
        }
    }
    // Errors logged along the way count as faults too. The sink in `main` has printed them
    // already, so only their number is added here, once for all games.
    fault_count += log::error_count();
    fmt::print("Games checked: {}. Faults: {}.\n", folders.size(), fault_count);
    // An empty list of games fails as well, so a run that checked nothing cannot pass.
    return fault_count == 0 && !folders.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> named(argv + 1, argv + argc);
    if (!named.empty() && named.front().string().starts_with('-')) {
        fmt::print("Usage: tilewright-check-content [GAME_FOLDER...]\nWithout folders it checks every shipped game.\n");
        // Status 2 tells a request for usage from status 1, which means faults or a failed run.
        return 2;
    }
    // Building thousands of boards would bury the faults under what is logged about each.
    log::set_sink([](log::Level level, std::string_view line) {
        if (level == log::Level::error) {
            fmt::print("{}\n", line);
        }
    });
    // Listing the shipped games can throw too, so it happens inside this block.
    try {
        return check_folders(named.empty() ? shipped_games() : named);
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        return 1;
    }
}
