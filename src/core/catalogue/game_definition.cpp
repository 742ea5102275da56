/*
 * Builds a GameDefinition from a game's folder, or short listings of all the games in a folder.
 * Loading reads the title fields and the switches first and the modes afterwards, because the
 * switches decide how level files are parsed and the accent is a mode's fallback colour. Levels,
 * chapters and descriptions are appended together for each mode, so one index means the same mode
 * in all three lists.
 */
#include "core/catalogue/game_definition.h"

#include "core/catalogue/level_file.h"
#include "core/features/game_mode.h"

#include <fmt/core.h>

#include <algorithm>

namespace tw {

namespace {

constexpr std::string_view definition_file = "game.json";

GameListing read_listing(const std::filesystem::path& folder, const Data& data) {
    // A trailing slash leaves a path without a file name.
    const std::filesystem::path named = (folder / definition_file).lexically_normal().parent_path();
    // For the folder `games/dice/` the name is `dice`.
    return {._name = named.filename().string(),
            ._title = data["title"].as<std::string>(),
            ._tagline = data["tagline"].as<std::string>(),
            ._accent = data["accent"].as<Color>(),
            ._folder = folder};
}

float read_difficulty(const Data& data) {
    const auto difficulty = data.as<float>();
    // Both ends are accepted.
    if (difficulty < 0.0F || difficulty > 1.0F) {
        data.fail("a difficulty from 0 to 1");
    }
    return difficulty;
}

void read_modes(const Data& modes, GameDefinition& game) {
    const std::vector<Data> items = modes.items();
    if (items.empty() || items.size() > game_modes_amount) {
        modes.fail(fmt::format("1 to {} game modes", game_modes_amount));
    }
    // Chosen once from the game's switches, so all modes of a game have the same kind of level.
    const LevelKind kind = game._features.is_support(Feature::feature_board) ? LevelKind::board : LevelKind::flavour;
    for (const Data& mode : items) {
        const std::filesystem::path file = game._folder / mode["levels"].as<std::string>();
        // The path is passed along so that parse errors can name the file.
        LevelFile levels = parse_level_file(read_content_file(file), file.string(), kind);
        game._all_levels._levels_sequences.push_back(std::move(levels._sequence));
        game._chapter_infos_for_game_modes.push_back(std::move(levels._chapters));
        game._game_modes_description._game_mode_description_list.push_back(
            {mode["title"].as<std::string>(), mode.get("color", game._accent)});
    }
}

} // namespace

GameDefinition load_game_definition(const std::filesystem::path& folder) {
    const Data data = Data::load(folder / definition_file);
    GameListing listing = read_listing(folder, data);
    GameDefinition game{._name = std::move(listing._name),
                        ._title = std::move(listing._title),
                        ._tagline = std::move(listing._tagline),
                        ._accent = listing._accent,
                        ._unique_seed_for_flavor = data["seed"].as<int>(),
                        ._default_difficulty = read_difficulty(data["default_difficulty"]),
                        ._features = Features::from_data(data["switches"]),
                        ._folder = folder,
                        ._data = data};
    read_modes(data["modes"], game);

    GameModesDescriptionHolder& description = game._game_modes_description;
    // The flag follows the key's presence. Without the key, metrics_color() takes the mode's own
    // colour and the white below goes unused.
    description.color_metrics_is_use_different_from_game_modes = data.has("metrics_color");
    description.color_metrics_use_different_from_game_modes_color = data.get("metrics_color", colors::white);
    return game;
}

std::vector<GameListing> list_games(const std::filesystem::path& games_folder) {
    std::error_code error;
    // With an error code the constructor does not throw, so a folder that cannot be opened is
    // reported as a ContentError.
    const std::filesystem::directory_iterator entries{games_folder, error};
    if (error) {
        throw ContentError(fmt::format("{}: {}", games_folder.string(), error.message()));
    }

    std::vector<GameListing> games;
    for (const std::filesystem::path& folder : entries) {
        // Plain files and folders without a game.json are passed over, and so is an entry whose
        // check fails, since exists() then returns false.
        if (std::filesystem::exists(folder / definition_file, error)) {
            games.push_back(read_listing(folder, Data::load(folder / definition_file)));
        }
    }
    // A directory iterator promises no order, so sorting makes the list the same everywhere.
    std::sort(games.begin(), games.end(),
              [](const GameListing& left, const GameListing& right) { return left._name < right._name; });
    return games;
}

} // namespace tw
