/*
 * Chooses the number by which a tile is coloured, and how many such numbers a level needs, from
 * the features that are switched on. init() must run first, because both queries read the features
 * it stores. Crossword tiles take their word's number, other tiles their value or initial
 * identifier, and the rest fall back to their row.
 */
#include "board/building/look_identifiers.h"

#include "board/model/board_logical_state.h"
#include "core/catalogue/board_data_for_level.h"
#include "core/features/features.h"
#include "core/utilities/whole_number.h"
#include "presentation/appearance/tiles_appearance.h"

namespace tw {

namespace {

/// The frame takes a cell on either side.
constexpr int frame_cells = 2;
constexpr int colors_of_values = 8;
constexpr int colors_of_battle_dice = 12;

int crossword_board_get_words_amount(const BoardDataForLevel& layout) {
    const BoardInfoEntry* entry = layout.info_get_first_by_key("words_amount");
    // A layout without the entry, or with text that is no whole number, counts as having no words.
    return entry == nullptr ? 0 : parse_whole_number(entry->_value).value_or(0);
}

} // namespace

void LookIdentifiers::init(const Features& features, const BoardLogicalState& board) {
    // Only the addresses are kept, so the features and the board must outlive this object or be
    // replaced by another init().
    _features = &features;
    _board = &board;
    // The words are read from the letters where they lie now, while tiles are later looked up by
    // their place in the solution. The two agree only while the board is still solved.
    _crossword = features.is_support(Feature::feature_pellamy) ? CrosswordIdentifiers{board} : CrosswordIdentifiers{};
}

int LookIdentifiers::calculate_identifiers_amount(const BoardDataForLevel& layout) const {
    const int rows = layout._vertical_size - frame_cells;
    if (_features->is_support(Feature::feature_pellamy)) {
        return crossword_board_get_words_amount(layout);
    }
    if (_features->is_support(Feature::build_for_lines)) {
        // One for each cell, and one for all the blanks.
        return rows * (layout._horizontal_size - frame_cells) + 1;
    }
    if (_features->is_support(Feature::build_for_dice)) {
        return _features->is_support(Feature::feature_dice_war) ? colors_of_battle_dice : colors_of_values;
    }
    return _features->is_support(Feature::build_for_match_3) ? colors_of_values : rows;
}

TileLookIdentifier LookIdentifiers::tile_state_to_original_look_identifier(const TileState& tile_state) const {
    if (_features->is_support(Feature::feature_pellamy)) {
        // This returns before the fallback to rows, so a letter without a word keeps its invalid
        // look.
        return _crossword.crossword_get_identifier_from_place_in_solution(tile_state._position_in_solution);
    }
    TileLookIdentifier look;
    if (_features->is_support_any(
            {Feature::build_for_match_3, Feature::build_for_auto_merge_3, Feature::build_for_dice})) {
        look._look_identifier = tile_state._tile_int_value;
    } else if (_features->is_support(Feature::build_for_lines)) {
        look._look_identifier = TilesAppearance::tile_initial_identifier(&tile_state, *_board);
    }
    // Row 0 of the grid belongs to the frame, so the first playable row, y = 1, gets number 0.
    const int row_inside_frame = tile_state._position_in_solution.y - 1;
    return look.is_invalid() ? TileLookIdentifier{row_inside_frame} : look;
}

} // namespace tw
