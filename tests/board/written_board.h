#pragma once

#include "board/rules/puzzle.h"
#include "core/catalogue/level_file.h"

#include <string>
#include <vector>

namespace tw {

using Cells = std::vector<IVec2>;

/// A framed board from rows that are separated by semicolons, such as "1 2; 3 .".
inline BoardLogicalState written_board(std::string_view rows) {
    std::string lines = "| ";
    for (const char letter : rows) {
        lines += letter == ';' ? std::string{" |\n|"} : std::string{letter};
    }
    return board_data_to_board_state(parse_board(lines + " |"));
}

/// The faces inside the frame in the same form, with a dot for every cell that shows none.
inline std::string faces_of(const BoardLogicalState& board) {
    std::string text;
    for (int row = 1; row < board.board_vertical_max_index(); ++row) {
        for (int column = 1; column < board.board_horizontal_max_index(); ++column) {
            const TileStatePtr tile = board.board_get_tile(column, row);
            text += column > 1 ? " " : (row > 1 ? "; " : "");
            text += TileState::has_face_with_data(tile) ? tile->_tile_value : ".";
        }
    }
    return text;
}

inline TileStatePtr written_tile(std::string_view text) {
    return std::make_shared<TileState>(text, IVec2{0, 0});
}

} // namespace tw
