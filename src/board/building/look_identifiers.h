#pragma once

#include "board/building/crossword_identifiers.h"

namespace tw {

class BoardDataForLevel;
class Features;
class TileState;

/// Decides which tiles share a colour: those of a row, of a value, of a line or of a crossword's word, as the game's
/// switches say.
class LookIdentifiers {
public:
    /// Call it while the board is still as it was read.
    void init(const Features& features, const BoardLogicalState& board);

    /// How many colours the level needs.
    [[nodiscard]] int calculate_identifiers_amount(const BoardDataForLevel& layout) const;
    [[nodiscard]] TileLookIdentifier tile_state_to_original_look_identifier(const TileState& tile_state) const;
    /// Without words in other games.
    [[nodiscard]] const CrosswordIdentifiers& crossword() const { return _crossword; }

private:
    const Features* _features = nullptr;
    const BoardLogicalState* _board = nullptr;
    CrosswordIdentifiers _crossword;
};

} // namespace tw
