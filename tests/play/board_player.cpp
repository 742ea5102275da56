/*
 * Turns moves on a board into pointer gestures: cells become screen points, the driver presses,
 * moves and waits, and the game answers as it would to a player. To win a level it compares the
 * board with the proper solution as text, and drags one tile at a time until the verifier is
 * content. The waits after each gesture are part of the move, since the next one reads the board
 * again.
 */
#include "play/board_player.h"

#include "board/board_objects_control.h"
#include "board/feedback/board_feedback.h"
#include "board/gestures/finger_offset.h"
#include "board/rules/solution_verifier.h"
#include "core/components.h"

#include <algorithm>

namespace tw {
namespace {

constexpr Seconds tap_move_time = 0.35s;
constexpr Seconds drop_time = 0.1s;
constexpr Seconds settling_time = 0.5s;
// A slide is spread over this many pointer moves for each cell, so the tile is led along instead
// of jumping.
constexpr int frames_a_cell = 12;
/// Long enough for a sliding tile to lose its swing.
constexpr Seconds resting_time = 0.3s;

// A null state becomes an empty text, which place_one takes as the mark of an empty cell.
std::string text_of(const TileStatePtr& state) {
    return state ? state->serialize() : std::string{};
}

} // namespace

Vec2 BoardPlayer::at(IVec2 cell) const {
    return _driver.from_scene(control().from_tile_position_in_board_to_screen(cell));
}

Vec2 BoardPlayer::finger_for_drag(Vec2 point) const {
    return point + when_dragging_offset_from_tile_center_in_pixels(*control().components()._screen_info, false);
}

Vec2 BoardPlayer::finger_for_multi_slide(Vec2 point) const {
    return point + when_dragging_offset_from_tile_center_in_pixels(*control().components()._screen_info, true);
}

Vec2 BoardPlayer::off_the_board() const {
    // Rows count from 0, so the row numbered like the board's height is the first one below it.
    return at({1, control().board().board_size_vertical()});
}

void BoardPlayer::tap_cell(IVec2 cell) const {
    _driver.tap(at(cell));
    _driver.wait(tap_move_time);
}

void BoardPlayer::drag_to_cell(Vec2 from, IVec2 cell) const {
    _driver.drag(from, finger_for_drag(at(cell)));
    _driver.wait(drop_time);
}

void BoardPlayer::multi_slide(IVec2 from, const std::vector<IVec2>& way) const {
    Vec2 finger = at(from);
    _driver.down(finger);
    for (const IVec2 cell : way) {
        // Measured from where the finger is now, not from the cell before. The finger goes down on
        // the tile's middle, so the first leg also takes up the offset at which a pushed tile is
        // held.
        const Vec2 step = (finger_for_multi_slide(at(cell)) - finger) / static_cast<float>(frames_a_cell);
        for (int frame = 0; frame < frames_a_cell; ++frame) {
            finger += step;
            _driver.move(finger);
        }
        _driver.wait(resting_time);
    }
    _driver.up(finger);
    _driver.wait(settling_time);
}

bool BoardPlayer::win_by_drags() const {
    // Two moves a cell are enough, so a move that the game gets wrong cannot make this go on for ever.
    const std::size_t most_moves = 2 * solution().all_positions().size();
    // A board of 20 cells gets at most 40 moves. The wrong cells are worked out anew each time,
    // because every move changes them.
    for (std::size_t move = 0; move < most_moves && !control().is_valid_solution() && !wrong_cells().empty(); ++move) {
        place_one(wrong_cells());
    }
    return control().is_valid_solution();
}

/// Fills an empty cell with its tile. Where the wrong tiles block each other, one of them is taken off the board.
void BoardPlayer::place_one(const std::vector<IVec2>& wrong) const {
    const auto gap = std::ranges::find_if(wrong, [this](IVec2 cell) { return text_at(cell).empty(); });
    if (gap == wrong.end()) {
        // With no gap among the wrong cells, the first wrong tile goes off the board. Its cell is
        // then the gap that the next call fills.
        _driver.drag(at(wrong.front()), finger_for_drag(off_the_board()));
        _driver.wait(drop_time);
        return;
    }
    const std::vector<DriverState::Cell> outside = _driver.state()._board->_outside;
    const auto spare = std::ranges::find(outside, wanted_at(*gap), &DriverState::Cell::_text);
    // A tile lying outside is preferred to one on the board. If the wanted tile is in neither
    // place, value() throws.
    drag_to_cell(spare != outside.end() ? spare->_at : at(find_misplaced(wanted_at(*gap)).value()), *gap);
}

BoardObjectsControl& BoardPlayer::control() const {
    return *_driver.session().components()._board_objects_control;
}

const BoardLogicalState& BoardPlayer::solution() const {
    return control().feedback().solution_verifier().get_proper_solution();
}

std::string BoardPlayer::text_at(IVec2 cell) const {
    return text_of(control().board().board_get_tile(cell));
}

std::string BoardPlayer::wanted_at(IVec2 cell) const {
    return text_of(solution().board_get_tile(cell));
}

std::vector<IVec2> BoardPlayer::wrong_cells() const {
    std::vector<IVec2> cells = solution().all_positions();
    // Tiles are compared by their text, so two tiles that read the same can stand in for each
    // other.
    std::erase_if(cells, [this](IVec2 cell) { return text_at(cell) == wanted_at(cell); });
    return cells;
}

std::optional<IVec2> BoardPlayer::find_misplaced(const std::string& text) const {
    // Looking through the wrong cells alone keeps a tile that already stands right from being
    // taken away again.
    for (const IVec2 cell : wrong_cells()) {
        if (text_at(cell) == text) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace tw
