/*
 * Looks up a level's info entries and gives access to its grid of cells. The lookups by key scan
 * the entries in order, comparing keys exactly. The grid is one flat vector, and get_cell() and
 * set_cell() both go through checked_index(), which needs the two sizes to match the data.
 */
#include "core/catalogue/board_data_for_level.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tw {

const BoardInfoEntry* LevelInfo::info_get_at_index(int index) const {
    return index >= 0 && index < info_get_size() ? &_board_info[index] : nullptr;
}

const BoardInfoEntry* LevelInfo::info_get_first_by_key(std::string_view find_key) const {
    for (const BoardInfoEntry& entry : _board_info) {
        if (entry._key == find_key) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<BoardInfoEntry> LevelInfo::info_get_all_by_key(std::string_view find_key) const {
    std::vector<BoardInfoEntry> entries = _board_info;
    std::erase_if(entries, [find_key](const BoardInfoEntry& entry) { return entry._key != find_key; });
    return entries;
}

std::vector<std::string> LevelInfo::info_get_all_values_by_key(std::string_view find_key) const {
    std::vector<std::string> values;
    // The entries are copies, so moving their values out leaves _board_info intact.
    for (BoardInfoEntry& entry : info_get_all_by_key(find_key)) {
        values.push_back(std::move(entry._value));
    }
    return values;
}

bool LevelInfo::info_is_key_exist(std::string_view find_key) const {
    return info_get_first_by_key(find_key) != nullptr;
}

const std::string& BoardDataForLevel::get_cell(int vertical_index, int horizontal_index) const {
    // If the sizes were set but the cells were never filled, the index passes the check and at()
    // throws instead.
    return _board_data.at(checked_index(vertical_index, horizontal_index));
}

void BoardDataForLevel::set_cell(int vertical_index, int horizontal_index, std::string new_value) {
    _board_data.at(checked_index(vertical_index, horizontal_index)) = std::move(new_value);
}

void BoardDataForLevel::init_board_data() {
    // Both sizes must be set before this call. Earlier cell texts are discarded.
    _board_data.assign(static_cast<std::size_t>(_vertical_size) * _horizontal_size, {});
}

int BoardDataForLevel::two_dimension_indexes_to_single_dimension(int vertical_index, int /*vertical_size*/,
                                                                 int horizontal_index, int horizontal_size) {
    // In a grid 5 wide, row 2, column 3 gives 3 + 2 * 5 = 13. The height plays no part.
    return horizontal_index + vertical_index * horizontal_size;
}

int BoardDataForLevel::two_dimension_indexes_to_single_dimension(int vertical_index, int horizontal_index) const {
    return two_dimension_indexes_to_single_dimension(vertical_index, _vertical_size, horizontal_index,
                                                     _horizontal_size);
}

std::size_t BoardDataForLevel::checked_index(int vertical_index, int horizontal_index) const {
    // Each index is checked by itself, since a column too far would otherwise land in the next
    // row: in a grid 5 wide, row 0, column 5 would flatten to 5, the first cell of row 1.
    if (vertical_index < 0 || vertical_index >= _vertical_size || horizontal_index < 0 ||
        horizontal_index >= _horizontal_size) {
        throw std::out_of_range(fmt::format("the layout has no row {}, column {}", vertical_index, horizontal_index));
    }
    return static_cast<std::size_t>(two_dimension_indexes_to_single_dimension(vertical_index, horizontal_index));
}

} // namespace tw
