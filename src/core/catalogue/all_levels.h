#pragma once

#include "core/catalogue/board_data_for_level.h"

#include <memory>
#include <string>
#include <vector>

namespace tw {

/// A level without a board, which the flavour controller reads for itself.
class LevelTemplate : public LevelInfo {
public:
    /// Every line below the level's heading as it is written, comments and info included.
    std::string _text;
    /// Where the first line of `_text` stands, for errors.
    std::string _file;
    int _first_line = 0;
};

/// One level. It has either a board or a template.
struct LevelData {
    std::shared_ptr<const BoardDataForLevel> board_data;
    std::shared_ptr<const LevelTemplate> _level_template;
    std::vector<std::string> scenarios;
    /// "<file>:<line>" of the level's heading.
    std::string _source;
};

/// The levels of one game mode. A level's id is its index.
struct LevelsSequence {
    std::vector<LevelData> _levels_data;
};

/// A game's levels, at the index of their game mode.
struct AllLevels {
    std::vector<LevelsSequence> _levels_sequences;
};

struct ChapterInfo {
    std::string _title;
    int _level_first_index = 0;
    /// Included.
    int _level_last_index = 0;
};

struct ChapterInfosForGameMode {
    /// The index of the first chapter that holds the level, or -1.
    [[nodiscard]] int find_chapter_by_level(int level_index) const;

    std::vector<ChapterInfo> _chapter_info_list;
};

} // namespace tw
