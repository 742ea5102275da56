#pragma once

#include "core/catalogue/all_levels.h"
#include "core/catalogue/game_modes_description.h"
#include "core/features/features.h"
#include "engine/color.h"
#include "engine/data.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tw {

/// What makes one game differ from the others at its core: its game.json and the level files that it names.
struct GameDefinition {
    /// The name of its folder.
    std::string _name;
    std::string _title;
    /// One line that says what to do.
    std::string _tagline;
    Color _accent;
    /// Makes this game's layouts and looks its own.
    std::int32_t _unique_seed_for_flavor = 0;
    /// From 0 to 1.
    float _default_difficulty = 0.5F;
    Features _features;
    AllLevels _all_levels;
    /// One entry for each game mode, whose list may be empty.
    std::vector<ChapterInfosForGameMode> _chapter_infos_for_game_modes;
    GameModesDescriptionHolder _game_modes_description;
    std::filesystem::path _folder;
    /// The whole of game.json.
    Data _data = Data::parse("{}", "game.json");
};

/// Throws ContentError.
[[nodiscard]] GameDefinition load_game_definition(const std::filesystem::path& folder);

struct GameListing {
    std::string _name;
    std::string _title;
    std::string _tagline;
    Color _accent;
    std::filesystem::path _folder;
};

/// Every folder that has a game.json, by name. Reads no levels.
[[nodiscard]] std::vector<GameListing> list_games(const std::filesystem::path& games_folder);

} // namespace tw
