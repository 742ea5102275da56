#pragma once

#include "engine/math.h"
#include "presentation/appearance/tile_look_identifier.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tw {

class BoardLogicalState;

/// The words that run through one cell. An invalid identifier means that none runs that way.
struct DirectionalIdentifier {
    TileLookIdentifier _horizontal;
    TileLookIdentifier _vertical;

    [[nodiscard]] bool is_crossing() const { return !_horizontal.is_invalid() && !_vertical.is_invalid(); }
};

/// The words of a solved crossword, numbered in the reading order of their first letters. All positions here are
/// those of the solution.
class CrosswordIdentifiers {
public:
    CrosswordIdentifiers() = default;
    explicit CrosswordIdentifiers(const BoardLogicalState& solution);

    [[nodiscard]] DirectionalIdentifier crossword_directional_identifier_get(IVec2 position) const;
    /// A crossing has the word across as its first colour, and the word down as its second.
    [[nodiscard]] TileLookIdentifier crossword_get_identifier_from_place_in_solution(IVec2 position) const;

    /// The cell itself, and then the other cells of every word through it.
    [[nodiscard]] std::vector<IVec2> cells_of_words_through(IVec2 position) const;
    /// The first cell of the position's word that is no crossing and meets the criteria. A crossing answers itself.
    [[nodiscard]] std::optional<IVec2>
    word_find_minimum_with_criteria(IVec2 position, const std::function<bool(IVec2)>& criteria) const;

private:
    /// In reading order; empty when no word runs that way.
    [[nodiscard]] std::vector<IVec2> word_through(IVec2 position, bool is_horizontal) const;

    std::map<std::pair<int, int>, DirectionalIdentifier> _identifiers;
};

} // namespace tw
