#pragma once

#include "core/catalogue/all_levels.h"

#include <string>
#include <string_view>

// A level file holds the levels of one game mode:
//
//     # A comment.
//     chapter First steps
//
//     level 1
//     scenarios: tutorial
//     text: Any other key goes to the level's info. An indented line
//         continues the value after a space, and \n breaks it.
//     | 1 + 2 = 3 |
//     | . ! _ @ *4 |
//
// Chapters are optional, and whatever follows the word `level` is only a label for people. The bars stand for the
// frame, which the reader adds on all four sides. Between them stand cell texts, with three short forms: `.` is a
// vacant cell, `@` a spawn cell, and `*` in front of a tile makes it immovable.

namespace tw {

enum class LevelKind {
    board,
    /// The level's lines are kept as they are for the flavour controller.
    flavour,
};

struct LevelFile {
    LevelsSequence _sequence;
    ChapterInfosForGameMode _chapters;
};

/// Throws a ContentError that names `file` and the line.
[[nodiscard]] LevelFile parse_level_file(std::string_view text, const std::string& file, LevelKind kind);
/// The layout of one level from its lines alone, such as "| 1 2 |\n| 3 . |".
[[nodiscard]] BoardDataForLevel parse_board(std::string_view lines);

} // namespace tw
