#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct BoardInfoEntry {
    std::string _key;
    std::string _value;

    bool operator==(const BoardInfoEntry&) const = default;
};

/// The `key: value` lines of a level, in the order in which they are written. A key may occur several times.
class LevelInfo {
public:
    [[nodiscard]] int info_get_size() const { return static_cast<int>(_board_info.size()); }
    /// Null outside the list.
    [[nodiscard]] const BoardInfoEntry* info_get_at_index(int index) const;
    /// Null when no entry has the key.
    [[nodiscard]] const BoardInfoEntry* info_get_first_by_key(std::string_view find_key) const;
    [[nodiscard]] std::vector<BoardInfoEntry> info_get_all_by_key(std::string_view find_key) const;
    [[nodiscard]] std::vector<std::string> info_get_all_values_by_key(std::string_view find_key) const;
    [[nodiscard]] bool info_is_key_exist(std::string_view find_key) const;

    std::vector<BoardInfoEntry> _board_info;
};

/// The layout of a level: a grid of cell texts, frame included, and the level's info.
class BoardDataForLevel : public LevelInfo {
public:
    /// Throws std::out_of_range off the grid, as set_cell() does.
    [[nodiscard]] const std::string& get_cell(int vertical_index, int horizontal_index) const;
    void set_cell(int vertical_index, int horizontal_index, std::string new_value);
    /// Makes every cell of the grid vacant.
    void init_board_data();
    [[nodiscard]] static int two_dimension_indexes_to_single_dimension(int vertical_index, int vertical_size,
                                                                       int horizontal_index, int horizontal_size);
    [[nodiscard]] int two_dimension_indexes_to_single_dimension(int vertical_index, int horizontal_index) const;

    int _vertical_size = 0;
    int _horizontal_size = 0;
    /// Row by row.
    std::vector<std::string> _board_data;

private:
    [[nodiscard]] std::size_t checked_index(int vertical_index, int horizontal_index) const;
};

} // namespace tw
