/*
 * Numbers the words of a solved crossword and answers which words run through a cell. The
 * constructor walks the grid once, letting a letter take over the number of the letter before it
 * or draw a new one from a counter that both directions share. The lookups then read only the
 * finished map, so the board is not needed after construction.
 */
#include "board/building/crossword_identifiers.h"

#include "board/model/board_logical_state.h"

#include <algorithm>

namespace tw {

namespace {

constexpr IVec2 across{1, 0};
constexpr IVec2 down{0, 1};

} // namespace

CrosswordIdentifiers::CrosswordIdentifiers(const BoardLogicalState& solution) {
    const auto is_letter = [&solution](IVec2 position) {
        // The grid test comes first because the neighbours of an edge cell may lie outside the
        // grid.
        return solution.is_on_grid(position) && TileState::tile_value_is_letter(solution.board_get_tile(position));
    };
    int next_identifier = 0;
    // A letter goes on with the word of the letter before it, or begins one when a letter follows.
    const auto word_at = [&](IVec2 position, IVec2 step, TileLookIdentifier before) {
        // A letter in the middle or at the end of a word copies its number, so three letters in a
        // row all carry the number that the first one drew.
        if (is_letter(position - step)) {
            return before;
        }
        // With no letter on either side along this direction there is no word, and the identifier
        // stays invalid.
        return is_letter(position + step) ? TileLookIdentifier{next_identifier++} : TileLookIdentifier{};
    };

    // The cells to the left and above must have been handled already, since their entries are
    // looked up below. An entry not yet written would read as no word.
    for (const IVec2 position : solution.all_positions()) {
        if (!is_letter(position)) {
            continue;
        }
        DirectionalIdentifier words;
        // Across is settled before down, so a cell that begins both words gives the lower number
        // to the one across.
        words._horizontal =
            word_at(position, across, crossword_directional_identifier_get(position - across)._horizontal);
        words._vertical = word_at(position, down, crossword_directional_identifier_get(position - down)._vertical);
        if (words._horizontal.is_invalid() && words._vertical.is_invalid()) {
            // A lone letter is no word, but it uses up a number for each direction.
            next_identifier += 2;
        }
        _identifiers[{position.x, position.y}] = words;
    }
}

// A cell without a letter has no entry and answers with two invalid identifiers, as does a
// position off the grid.
DirectionalIdentifier CrosswordIdentifiers::crossword_directional_identifier_get(IVec2 position) const {
    const auto found = _identifiers.find({position.x, position.y});
    return found == _identifiers.end() ? DirectionalIdentifier{} : found->second;
}

TileLookIdentifier CrosswordIdentifiers::crossword_get_identifier_from_place_in_solution(IVec2 position) const {
    const DirectionalIdentifier words = crossword_directional_identifier_get(position);
    if (words.is_crossing()) {
        return {words._horizontal._look_identifier, words._vertical._look_identifier};
    }
    return words._horizontal.is_invalid() ? words._vertical : words._horizontal;
}

std::vector<IVec2> CrosswordIdentifiers::cells_of_words_through(IVec2 position) const {
    std::vector<IVec2> cells{position};
    for (const bool is_horizontal : {true, false}) {
        // The position is left out of both words because it already stands at the front. Without
        // that a crossing would be listed three times.
        std::ranges::remove_copy(word_through(position, is_horizontal), std::back_inserter(cells), position);
    }
    return cells;
}

std::optional<IVec2>
CrosswordIdentifiers::word_find_minimum_with_criteria(IVec2 position,
                                                      const std::function<bool(IVec2)>& criteria) const {
    const DirectionalIdentifier words = crossword_directional_identifier_get(position);
    if (words.is_crossing()) {
        return position;
    }
    // A cell in no word falls to the vertical case, where its invalid identifier matches nothing,
    // so the result is empty.
    for (const IVec2 cell : word_through(position, !words._horizontal.is_invalid())) {
        if (!crossword_directional_identifier_get(cell).is_crossing() && criteria(cell)) {
            return cell;
        }
    }
    return std::nullopt;
}

std::vector<IVec2> CrosswordIdentifiers::word_through(IVec2 position, bool is_horizontal) const {
    const auto word_of = [is_horizontal](const DirectionalIdentifier& words) {
        return is_horizontal ? words._horizontal : words._vertical;
    };
    const TileLookIdentifier word = word_of(crossword_directional_identifier_get(position));
    std::vector<IVec2> cells;
    // The map is sorted by x and then y. Within one word only one of the two changes, so its cells
    // come out left to right or top to bottom.
    for (const auto& [cell, words] : _identifiers) {
        // The validity test keeps a cell without a word from gathering all the others that have
        // none in this direction.
        if (!word.is_invalid() && word_of(words) == word) {
            cells.emplace_back(cell.first, cell.second);
        }
    }
    return cells;
}

} // namespace tw
