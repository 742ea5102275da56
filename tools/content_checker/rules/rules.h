#pragma once

#include "content_checker/rules/game_check.h"

// What the content of a game must satisfy, one topic to a file. A topic is asked about every game and decides by the
// game's switches whether it has anything to say. A new one is declared here and listed in rules.cpp.

namespace tw {

/// Everything that is wrong with a game, a line each.
[[nodiscard]] std::vector<std::string> check_game(const GameDefinition& game);

void check_switches(GameCheck& check);
void check_boards(GameCheck& check);
void check_controls(GameCheck& check);
void check_tiles(GameCheck& check);
void check_dice(GameCheck& check);
void check_story(GameCheck& check);
void check_progress(GameCheck& check);
void check_map(GameCheck& check);
void check_looks(GameCheck& check);
void check_tilt(GameCheck& check);

} // namespace tw
