/*
 * Converts a tile between its cell text and its parts, and answers questions about either form.
 * Reading strips the immovable prefix, looks for a keyword, then tries number, line, operator and
 * letter in that order; `serialize` puts the same pieces back together. The keyword table serves
 * both directions, so an entry added there is read and written alike. The static tests judge raw
 * text, while the other methods use the fields that reading has filled.
 */
#include "board/model/tile_state.h"

#include "engine/log.h"
#include "engine/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace tw {

namespace {

// Follows the digits of an opponent's number. It is also a valid letter tile when it stands alone.
constexpr char opponent_mark = 'o';

/// The types whose cell text is a keyword and whose face is empty.
constexpr std::array<std::pair<TileType, std::string_view>, 6> keywords{{
    {TileType::tile_blank, TileState::tile_value_blank},
    {TileType::tile_border, TileState::tile_value_border},
    {TileType::tile_impossible, TileState::tile_value_impossible},
    {TileType::tile_invisible, TileState::tile_value_invisible},
    {TileType::tile_spawn, TileState::tile_value_spawn},
    {TileType::tile_vacant, TileState::tile_value_vacant},
}};

/// Where the code point after the one at `offset` begins.
std::size_t next_code_point(std::string_view text, std::size_t offset) {
    // Steps at least one byte, then past continuation bytes. In a text of two three-byte
    // characters, offset 0 gives 3 and offset 3 gives 6, the end.
    do {
        ++offset;
    } while (offset < text.size() && !utf8::starts_code_point(text[offset]));
    return std::min(offset, text.size());
}

} // namespace

TileState::TileState(std::string_view serialized_value, IVec2 position_in_solution)
    : _position_in_solution(position_in_solution) {
    deserialize(serialized_value);
}

// Takes the parts as given, with no parsing, so the type, the number and the text must already
// agree.
TileState::TileState(TileType tile_type, int tile_int_value, std::string tile_string_value, bool is_immovable,
                     bool is_belong_to_opponent, IVec2 position_in_solution, IVec2 tile_position)
    : _tile_type(tile_type),
      _is_immovable(is_immovable),
      _tile_value(std::move(tile_string_value)),
      _tile_int_value(tile_int_value),
      _tile_position(tile_position),
      _position_in_solution(position_in_solution),
      _is_belong_to_opponent(is_belong_to_opponent) {}

void TileState::deserialize(std::string_view serialized_value) {
    std::string_view text = serialized_value;
    _is_immovable = text.starts_with(tile_value_immovable);
    // A text that is nothing but the prefix is kept whole, so stripping never leaves an empty text
    // to classify.
    if (_is_immovable && text.size() > tile_value_immovable.size()) {
        text.remove_prefix(tile_value_immovable.size());
    }

    // Keywords go first, so one that also fits a later pattern still gets its own type.
    for (const auto& [type, keyword] : keywords) {
        if (text == keyword) {
            _tile_type = type;
            return;
        }
    }
    // Numbers must be tried before lines, since "12" also consists of two code points. Text that
    // fits no kind leaves the type and face unchanged.
    if (tile_value_is_number(text)) {
        read_number(text);
    } else if (tile_value_is_line(text)) {
        _tile_type = TileType::tile_line;
        _tile_value = text;
        // Splits the stored text, so the face has to be assigned first.
        line_init();
    } else if (tile_value_is_operator(text)) {
        _tile_type = TileType::tile_operator;
        _tile_value = text;
    } else if (tile_value_is_letter(text)) {
        _tile_type = TileType::tile_letter;
        _tile_value = text;
    }
}

// Expects text that passed tile_value_is_number. "12o" gives the face "12", the number 12 and the
// opponent flag.
void TileState::read_number(std::string_view text) {
    _tile_type = TileType::tile_number;
    _is_belong_to_opponent = tile_value_is_belong_to_opponent(text);
    _tile_value = _is_belong_to_opponent ? tile_value_belong_to_opponent_remove(text) : std::string{text};
    const char* digits = _tile_value.data();
    // The text holds only digits by now, so this fails just for a number too large for an int. The
    // number field then keeps its earlier value, while the type and face are already set.
    if (std::from_chars(digits, digits + _tile_value.size(), _tile_int_value).ec != std::errc{}) {
        log::error("TileState, deserialize, parsing number error, can't convert \"{}\" to number.", _tile_value);
    }
}

std::string TileState::serialize() const {
    std::string text{_is_immovable ? tile_value_immovable : std::string_view{}};
    if (has_face_with_data()) {
        text += _tile_value;
        // Only numbers carry the mark, and it goes last because reading looks for it at the end.
        if (tile_value_is_number() && _is_belong_to_opponent) {
            text += opponent_mark;
        }
        return text;
    }
    for (const auto& [type, keyword] : keywords) {
        if (_tile_type == type) {
            return text.append(keyword);
        }
    }
    // A type with neither a face nor a keyword is written as impossible and reads back as that
    // type.
    return text.append(tile_value_impossible);
}

// The first code point becomes the start and the second the end, whatever their length in bytes.
void TileState::line_init() {
    const std::size_t second = next_code_point(_tile_value, 0);
    _line_start = _tile_value.substr(0, second);
    _line_end = _tile_value.substr(second, next_code_point(_tile_value, second) - second);
}

bool TileState::tile_value_is_vacant(std::string_view text) {
    return text == tile_value_vacant;
}

bool TileState::tile_value_is_blank(std::string_view text) {
    return text == tile_value_blank;
}

bool TileState::tile_value_is_border(std::string_view text) {
    return text == tile_value_border;
}

bool TileState::tile_value_is_impossible(std::string_view text) {
    return text == tile_value_impossible;
}

bool TileState::tile_value_is_invisible(std::string_view text) {
    return text == tile_value_invisible;
}

bool TileState::tile_value_is_spawn(std::string_view text) {
    return text == tile_value_spawn;
}

bool TileState::tile_value_is_operator(std::string_view text) {
    return text == tile_value_plus || text == tile_value_minus || text == tile_value_multiply ||
           text == tile_value_divide || text == tile_value_equal;
}

bool TileState::tile_value_is_logical_operator(std::string_view text) {
    return text == tile_value_equal || text == tile_value_less_than || text == tile_value_more_than;
}

bool TileState::tile_value_is_number(std::string_view text) {
    // "7o" is tested as "7". A lone "o" becomes empty and fails, which leaves it to be read as a
    // letter. Signs and decimal points aren't accepted.
    if (tile_value_is_belong_to_opponent(text)) {
        text.remove_suffix(1);
    }
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool TileState::tile_value_is_letter(std::string_view text) {
    return text.size() == 1 && text.front() >= 'a' && text.front() <= 'z';
}

bool TileState::tile_value_is_line(std::string_view text) {
    // Counts code points rather than bytes, and doesn't check which characters they are.
    return std::count_if(text.begin(), text.end(), utf8::starts_code_point) == 2;
}

bool TileState::tile_value_is_belong_to_opponent(std::string_view text) {
    return text.ends_with(opponent_mark);
}

// Drops the last byte without looking at it, so call it only for text that ends with the mark.
std::string TileState::tile_value_belong_to_opponent_remove(std::string_view text) {
    return std::string{text.substr(0, text.size() - 1)};
}

// The result reads back as an immovable number when the text is plain digits, so can_be_moved
// refuses it.
std::string TileState::tile_value_make_belong_to_opponent(std::string_view text) {
    return fmt::format("{}{}{}", tile_value_immovable, text, opponent_mark);
}

bool TileState::can_be_moved() const {
    // A blank can be pushed or swapped but isn't draggable. The immovable flag overrules both
    // cases, whereas is_draggable doesn't look at it.
    return !_is_immovable && (is_draggable() || tile_value_is_blank());
}

// These are the kinds that `serialize` writes from their stored text; the others need a keyword.
bool TileState::has_face_with_data() const {
    return tile_value_is_operator() || tile_value_is_number() || tile_value_is_letter() || tile_value_is_line();
}

bool TileState::has_face_with_data_or_blank() const {
    return has_face_with_data() || tile_value_is_blank();
}

bool TileState::is_draggable() const {
    return has_face_with_data() || tile_value_is_booster();
}

// Either end is enough, so a corner from left to up answers true for both directions.
bool TileState::has_line_end(std::string_view end) const {
    return _line_start == end || _line_end == end;
}

bool TileState::tile_value_line_is_left() const {
    return has_line_end(tile_value_line_left);
}

bool TileState::tile_value_line_is_right() const {
    return has_line_end(tile_value_line_right);
}

bool TileState::tile_value_line_is_up() const {
    return has_line_end(tile_value_line_up);
}

bool TileState::tile_value_line_is_down() const {
    return has_line_end(tile_value_line_down);
}

bool TileState::tile_value_line_is_edge() const {
    return has_line_end(tile_value_line_edge);
}

bool TileState::tile_value_line_is_horizontal() const {
    const auto is_horizontal = [](std::string_view end) {
        return end == tile_value_line_left || end == tile_value_line_right;
    };
    // Both ends must lie on the axis, so a corner is neither horizontal nor vertical.
    return is_horizontal(_line_start) && is_horizontal(_line_end);
}

bool TileState::tile_value_line_is_vertical() const {
    const auto is_vertical = [](std::string_view end) {
        return end == tile_value_line_up || end == tile_value_line_down;
    };
    return is_vertical(_line_start) && is_vertical(_line_end);
}

// Compares the type, the immovable flag and the face; positions and the opponent flag don't count.
bool TileState::is_equal(const TileStatePtr& other) const {
    return other && _tile_type == other->_tile_type && _is_immovable == other->_is_immovable &&
           _tile_value == other->_tile_value;
}

// Two tiles in the outside list share (-1, -1) and therefore count as being in the same position.
bool TileState::is_same_position_in_board(const TileStatePtr& other) const {
    return other && _tile_position == other->_tile_position;
}

} // namespace tw
