#pragma once

#include "board/model/tile_state_ptr.h"
#include "board/model/tile_type.h"
#include "engine/math.h"

#include <string>
#include <string_view>

namespace tw {

/// The logical content of one cell, and the only home of the cell texts in which levels are written. A state is
/// shared by identity between the board, its solution, the outside list and the object that shows it.
class TileState {
public:
    static constexpr std::string_view tile_value_plus = "+";
    static constexpr std::string_view tile_value_minus = "-";
    static constexpr std::string_view tile_value_multiply = "×";
    static constexpr std::string_view tile_value_divide = "/";
    static constexpr std::string_view tile_value_equal = "=";
    static constexpr std::string_view tile_value_less_than = "<";
    static constexpr std::string_view tile_value_more_than = ">";
    static constexpr std::string_view tile_value_blank = "!";
    static constexpr std::string_view tile_value_vacant{};
    static constexpr std::string_view tile_value_border = "border";
    static constexpr std::string_view tile_value_invisible = "_";
    static constexpr std::string_view tile_value_spawn = "spawn";
    static constexpr std::string_view tile_value_immovable = "immovable_";
    static constexpr std::string_view tile_value_impossible = "impossible";
    static constexpr std::string_view tile_value_line_edge = "e";
    static constexpr std::string_view tile_value_line_left = "l";
    static constexpr std::string_view tile_value_line_right = "r";
    static constexpr std::string_view tile_value_line_up = "u";
    static constexpr std::string_view tile_value_line_down = "d";

    TileState() = default;
    explicit TileState(TileType tile_type) : _tile_type(tile_type) {}
    TileState(std::string_view serialized_value, IVec2 position_in_solution);
    TileState(TileType tile_type, int tile_int_value, std::string tile_string_value, bool is_immovable,
              bool is_belong_to_opponent, IVec2 position_in_solution, IVec2 tile_position);

    /// Reads a cell text into a state that still has its defaults. An unknown text gives an impossible tile.
    void deserialize(std::string_view serialized_value);
    [[nodiscard]] std::string serialize() const;
    /// Takes the two ends of a line piece from the face text.
    void line_init();
    [[nodiscard]] const std::string& ToString() const { return _tile_value; }

    [[nodiscard]] static bool tile_value_is_vacant(std::string_view text);
    [[nodiscard]] static bool tile_value_is_blank(std::string_view text);
    [[nodiscard]] static bool tile_value_is_border(std::string_view text);
    [[nodiscard]] static bool tile_value_is_impossible(std::string_view text);
    [[nodiscard]] static bool tile_value_is_invisible(std::string_view text);
    [[nodiscard]] static bool tile_value_is_spawn(std::string_view text);
    [[nodiscard]] static bool tile_value_is_operator(std::string_view text);
    [[nodiscard]] static bool tile_value_is_logical_operator(std::string_view text);
    [[nodiscard]] static bool tile_value_is_number(std::string_view text);
    [[nodiscard]] static bool tile_value_is_letter(std::string_view text);
    [[nodiscard]] static bool tile_value_is_line(std::string_view text);
    [[nodiscard]] static bool tile_value_is_belong_to_opponent(std::string_view text);
    [[nodiscard]] static std::string tile_value_belong_to_opponent_remove(std::string_view text);
    /// An opponent's die is always immovable too.
    [[nodiscard]] static std::string tile_value_make_belong_to_opponent(std::string_view text);

    [[nodiscard]] bool tile_value_is_vacant() const { return _tile_type == TileType::tile_vacant; }
    [[nodiscard]] bool tile_value_is_blank() const { return _tile_type == TileType::tile_blank; }
    [[nodiscard]] bool tile_value_is_border() const { return _tile_type == TileType::tile_border; }
    [[nodiscard]] bool tile_value_is_impossible() const { return _tile_type == TileType::tile_impossible; }
    [[nodiscard]] bool tile_value_is_invisible() const { return _tile_type == TileType::tile_invisible; }
    [[nodiscard]] bool tile_value_is_spawn() const { return _tile_type == TileType::tile_spawn; }
    [[nodiscard]] bool tile_value_is_booster() const { return _tile_type == TileType::tile_booster; }
    [[nodiscard]] bool tile_value_is_operator() const { return _tile_type == TileType::tile_operator; }
    [[nodiscard]] bool tile_value_is_number() const { return _tile_type == TileType::tile_number; }
    [[nodiscard]] bool tile_value_is_letter() const { return _tile_type == TileType::tile_letter; }
    [[nodiscard]] bool tile_value_is_line() const { return _tile_type == TileType::tile_line; }
    [[nodiscard]] bool tile_value_is_belong_to_opponent() const { return _is_belong_to_opponent; }
    [[nodiscard]] bool can_be_moved() const;
    [[nodiscard]] bool has_face_with_data() const;
    [[nodiscard]] bool has_face_with_data_or_blank() const;
    /// By its type alone: an immovable tile answers true as well.
    [[nodiscard]] bool is_draggable() const;
    [[nodiscard]] bool tile_value_line_is_left() const;
    [[nodiscard]] bool tile_value_line_is_right() const;
    [[nodiscard]] bool tile_value_line_is_up() const;
    [[nodiscard]] bool tile_value_line_is_down() const;
    [[nodiscard]] bool tile_value_line_is_edge() const;
    [[nodiscard]] bool tile_value_line_is_horizontal() const;
    [[nodiscard]] bool tile_value_line_is_vertical() const;

    /// True for a cell without a state.
    [[nodiscard]] static bool tile_value_is_vacant(const TileStatePtr& state);
    /// Part of the playing area. True for a cell without a state.
    [[nodiscard]] static bool tile_value_is_internal(const TileStatePtr& state);

    // These are false for a cell without a state.
    [[nodiscard]] static bool tile_value_is_blank(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_is_border(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_is_impossible(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_is_invisible(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_is_spawn(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_is_booster(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_is_operator(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_is_number(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_is_letter(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_is_line(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_is_belong_to_opponent(const TileStatePtr& state);
    [[nodiscard]] static bool can_be_moved(const TileStatePtr& state);
    [[nodiscard]] static bool has_face_with_data(const TileStatePtr& state);
    [[nodiscard]] static bool has_face_with_data_or_blank(const TileStatePtr& state);
    [[nodiscard]] static bool is_draggable(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_line_is_left(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_line_is_right(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_line_is_up(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_line_is_down(const TileStatePtr& state);
    [[nodiscard]] static bool tile_value_line_is_edge(const TileStatePtr& state);

    [[nodiscard]] static bool is_valid_tile(const TileStatePtr& state) { return state != nullptr; }
    [[nodiscard]] static bool is_invalid_tile(const TileStatePtr& state) { return state == nullptr; }

    /// Compares the type, the immovable flag and the face text, and nothing else.
    [[nodiscard]] bool is_equal(const TileStatePtr& other) const;
    [[nodiscard]] static bool is_equal(const TileStatePtr& first, const TileStatePtr& second);
    [[nodiscard]] bool is_same_position_in_board(const TileStatePtr& other) const;

    TileType _tile_type = TileType::tile_impossible;
    bool _is_immovable = false;
    /// The face text, without the opponent's mark.
    std::string _tile_value;
    /// -1 for what is no number.
    int _tile_int_value = -1;
    /// Column and row, the frame included; (-1, -1) in the outside list.
    IVec2 _tile_position{0, 0};
    /// The cell of the level data that the tile came from.
    IVec2 _position_in_solution{0, 0};
    std::string _line_start;
    std::string _line_end;
    bool _is_belong_to_opponent = false;

private:
    void read_number(std::string_view text);
    [[nodiscard]] bool has_line_end(std::string_view end) const;
};

} // namespace tw
