/*
 * Turns the command line into one action: print the usage, the version or the list of games, or
 * load a game's definition and run its loop. With no argument the request is the default game's
 * name. A standard exception that escapes is caught in main, printed to stderr and turned into
 * EXIT_FAILURE, while a wrong request ends with exit_bad_usage.
 */
#include "app/desktop_game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tw {
namespace {

constexpr int exit_bad_usage = 2;
constexpr std::string_view default_game = "numbers";
constexpr std::string_view usage = R"(Usage: tilewright [GAME]

Starts one of the games, or "numbers" when none is named.

  --list      name the games
  --help      show this text
  --version   show the version
)";

void print_games(std::FILE* stream) {
    for (const GameListing& game : list_games(games_folder())) {
        fmt::print(stream, "{:<14}{}: {}\n", game._name, game._title, game._tagline);
    }
}

int run(std::string_view request) {
    if (request == "--help") {
        fmt::print("{}", usage);
    } else if (request == "--version") {
        fmt::print("Tilewright {}\n", application_version());
    } else if (request == "--list") {
        print_games(stdout);
    } else {
        const std::vector<GameListing> games = list_games(games_folder());
        // Whatever is not one of the three options is looked up as a game's name, so a mistyped
        // option such as --lst ends here too and is answered with the list of games on stderr.
        const auto game = std::ranges::find(games, request, &GameListing::_name);
        if (game == games.end()) {
            fmt::print(stderr, "There is no game named \"{}\". The games are:\n", request);
            print_games(stderr);
            return exit_bad_usage;
        }
        DesktopGame(load_game_definition(game->_folder)).loop().run();
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    if (argc > 2) {
        fmt::print(stderr, "{}", tw::usage);
        return tw::exit_bad_usage;
    }
    try {
        return tw::run(argc == 2 ? argv[1] : tw::default_game);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
