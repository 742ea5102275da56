/*
 * Plays the dice game by looking one move ahead. Each turn waits until the board is still, copies
 * its faces, and tries slides and placements on copies that merge as the game does. The best slide
 * is made if it gains enough, otherwise a die from the drawer is placed or the drawer is tossed.
 * The moves themselves are carried out by BoardPlayer, and win repeats turns until the level ends
 * or the moves run out.
 */
#include "play/dice_player.h"

#include "board/board_objects_control.h"
#include "board/model/board_logical_state.h"
#include "core/levels/levels_manager.h"
#include "play/board_player.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

// Both marks are negative, so a test for a face of at least 0 tells a die from an empty cell and
// from a wall.
constexpr int vacant = -1;
constexpr int wall = -2;
constexpr int seven = 6;
constexpr int most_slides_in_a_row = 4;
constexpr std::array<IVec2, 4> sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

/// The faces on a board, to try moves on.
class Faces {
public:
    explicit Faces(const BoardLogicalState& board)
        : _width(board.board_size_horizontal()), _cells(board.all_positions()) {
        for (const IVec2 cell : _cells) {
            const TileStatePtr tile = board.board_get_tile(cell);
            // An empty cell with a spawn counts as a wall, so no die is planned onto it or through
            // it.
            const bool is_free = TileState::tile_value_is_vacant(tile) && !board.spawn_get(cell.y, cell.x);
            _faces.push_back(TileState::tile_value_is_number(tile) ? tile->_tile_int_value : (is_free ? vacant : wall));
        }
    }

    [[nodiscard]] const std::vector<IVec2>& cells() const { return _cells; }
    [[nodiscard]] int at(IVec2 cell) const {
        // The faces lie row by row in the order of all_positions, which this index relies on.
        const int index = cell.y * _width + cell.x;
        // The column needs its own check: on a board 5 wide, column -1 of row 1 would give index
        // 4, the last cell of row 0. Cells off the board read as walls, so callers may ask for any
        // neighbour.
        return cell.x >= 0 && cell.x < _width && index >= 0 && index < std::ssize(_faces) ? _faces[index] : wall;
    }
    // Unlike at, this does not check the cell, which must lie on the board.
    void set(IVec2 cell, int face) { _faces[cell.y * _width + cell.x] = face; }

    /// The shortest way from `start` to each cell that can be reached over cells of that face, nearest first.
    [[nodiscard]] std::vector<std::vector<IVec2>> ways_from(IVec2 start, int face) const {
        // The list is both the result and the queue of a breadth-first search. Ways are added in
        // order of length, so the first to reach a cell is a shortest one. The start is included
        // without a look at its face.
        std::vector<std::vector<IVec2>> ways{{start}};
        for (std::size_t next = 0; next < ways.size(); ++next) {
            for (const IVec2 side : sides) {
                const IVec2 cell = ways[next].back() + side;
                if (at(cell) == face &&
                    std::ranges::none_of(ways, [&](const auto& way) { return way.back() == cell; })) {
                    ways.push_back(std::vector(ways[next]));
                    ways.back().push_back(cell);
                }
            }
        }
        return ways;
    }

    /// How good the board is after a die has been put on the cell and has merged.
    [[nodiscard]] float worth_after(IVec2 cell, int face) const {
        Faces after = *this;
        after.set(cell, face);
        // Each merge raises the face by one, and the search starts again from the same cell, so a
        // chain of merges is followed to its end.
        for (auto group = after.ways_from(cell, face); group.size() >= 3; group = after.ways_from(cell, ++face)) {
            if (face == seven) {
                // A group of the highest face outweighs anything that worth can add up to on a
                // board of ordinary size.
                return 1e6F;
            }
            for (std::size_t index = 0; index < group.size(); ++index) {
                // All but two cells of the group get the next face, nearest first. Three dice of
                // face 2 leave one of face 3 on the chosen cell, and four leave a second one next
                // to it.
                after.set(group[index].back(), index + 2 < group.size() ? face + 1 : vacant);
            }
        }
        return after.worth();
    }

    /// Free room counts most; then pairs, above all those with room for a third.
    [[nodiscard]] float worth() const {
        float worth = 0.0F;
        for (const IVec2 cell : _cells) {
            const int face = at(cell);
            worth += face == vacant ? 10.0F : 0.0F;
            for (const IVec2 side : sides) {
                const int neighbour = at(cell + side);
                // Both dice of a pair see each other, so it counts twice: two neighbours of face 3
                // add 2 times 2.4, or 4.8. A step to the next face counts once, from the lower
                // die.
                if (face >= 0 && neighbour == face) {
                    worth += 1.5F + 0.3F * static_cast<float>(face);
                } else if (face >= 0 && neighbour == face + 1) {
                    worth += 0.5F;
                } else if (neighbour == vacant) {
                    worth += face == vacant ? 0.5F : 0.2F;
                }
            }
        }
        return worth;
    }

private:
    int _width;
    std::vector<IVec2> _cells;
    std::vector<int> _faces;
};

struct Move {
    // Below any worth of a board, which is never negative, so the first candidate is taken. If
    // there is none, the way stays empty, which callers can test.
    float _worth = -1.0F;
    /// The die's place in the drawer, when it comes from there.
    std::size_t _from_drawer = 0;
    /// For a die from the drawer, only its cell.
    std::vector<IVec2> _way;
};

Move best_placement(const Faces& faces, const std::vector<TileData>& drawer) {
    Move best;
    for (std::size_t index = 0; index < drawer.size(); ++index) {
        const TileState& die = *drawer[index]._tile_state;
        for (const IVec2 cell : faces.cells()) {
            if (die.tile_value_is_number() && faces.at(cell) == vacant) {
                // Only a higher worth replaces the best, so among equals the earlier die and cell
                // stay.
                if (const float worth = faces.worth_after(cell, die._tile_int_value); worth > best._worth) {
                    best = {worth, index, {cell}};
                }
            }
        }
    }
    return best;
}

Move best_slide(const Faces& faces, const BoardLogicalState& board) {
    Move best;
    for (const IVec2 start : board.find_all_movable_tiles()) {
        Faces lifted = faces;
        // The die is lifted first, so that its old cell counts as free, both for the way and for
        // the worth of the board it leaves behind.
        lifted.set(start, vacant);
        for (const std::vector<IVec2>& way : lifted.ways_from(start, vacant)) {
            // The first way is the start alone, which is no move. Movable tiles that are not dice
            // are left where they are.
            if (way.size() > 1 && faces.at(start) >= 0) {
                if (const float worth = lifted.worth_after(way.back(), faces.at(start)); worth > best._worth) {
                    best = {._worth = worth, ._way = way};
                }
            }
        }
    }
    return best;
}

} // namespace

bool DicePlayer::play_move() {
    wait_for_rest();
    if (!is_playing()) {
        return false;
    }
    const BoardObjectsControl& control = *_driver.session().components()._board_objects_control;
    const Faces faces(control.board());
    const BoardPlayer hand(_driver);

    const Move slide = best_slide(faces, control.board());
    // A slide must gain more than 1 over the board as it stands. After four in a row a turn goes
    // to the drawer, so that small gains cannot put it off for ever.
    if (slide._worth > faces.worth() + 1.0F && _slides_in_a_row < most_slides_in_a_row) {
        ++_slides_in_a_row;
        // The way begins with the die's own cell, which is passed as the start and left out of the
        // cells to go through.
        hand.multi_slide(slide._way.front(), {slide._way.begin() + 1, slide._way.end()});
        return true;
    }
    _slides_in_a_row = 0;

    // A last die that merges with nothing is better tossed again.
    const Move placement = best_placement(faces, control._outside_tiles_list);
    // An empty drawer leads to a toss too, since the placement then keeps its worth of -1. On a
    // full board there is neither a toss nor a placement, and the answer is false.
    if (control._outside_tiles_list.size() <= 1 && placement._worth < faces.worth() &&
        std::ranges::any_of(faces.cells(), [&](IVec2 cell) { return faces.at(cell) == vacant; })) {
        _driver.press("game/toss");
    } else if (!placement._way.empty()) {
        // The index was found in the control's own list, so the driver's state must list the
        // outside tiles in the same order.
        hand.drag_to_cell(_driver.state()._board->_outside[placement._from_drawer]._at, placement._way.front());
    } else {
        return false;
    }
    return true;
}

bool DicePlayer::win(int most_moves) {
    const LevelsManager& levels = *_driver.session().components()._levels_manager;
    for (int move = 0; move < most_moves && levels.is_level_running(); ++move) {
        // A turn also fails when the level has just ended, so the level is asked again before
        // anything is pressed.
        if (!play_move() && levels.is_level_running()) {
            // An open popup is closed first, and only a turn that is stuck without one restarts
            // the level. Either way one of the allowed moves is used up.
            _driver.press(_driver.state()._popups.empty() ? "game/restart" : "popup/close");
        }
    }
    return levels.is_level_won();
}

bool DicePlayer::is_playing() const {
    return _driver.session().components()._levels_manager->is_level_running() && _driver.state()._popups.empty();
}

/// A merged die turns for two seconds before it may merge again. A win is noticed at once, before the next level.
void DicePlayer::wait_for_rest() const {
    constexpr int frames_of_rest = 135;
    const Components& components = _driver.session().components();
    std::string seen;
    // The count starts again whenever the board's text changes, so the loop ends after nine looks
    // in a row without a change. At 60 steps a second, 135 frames are 2.25 seconds, a little more
    // than a merged die needs.
    for (int still = 0; still < frames_of_rest && components._levels_manager->is_level_running(); still += 15) {
        if (std::string now = components._board_objects_control->board().ToString(); now != seen) {
            seen = std::move(now);
            still = 0;
        }
        _driver.step(15);
    }
}

} // namespace tw
