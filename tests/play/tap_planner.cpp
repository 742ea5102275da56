#include "play/tap_planner.h"

#include "board/model/board_logical_state.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <stdexcept>
#include <unordered_map>

namespace tw {

namespace {

using Cells = std::vector<IVec2>;

int distance(IVec2 from, IVec2 to) {
    return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

/// Solves a sliding board from the outside in, as a person does: it brings home the tiles of a cell or two, leaves
/// them alone from then on, and ends with the small block around the vacancy's home. The part that is left always
/// has two ways between any two cells, which is what keeps every arrangement of the right parity within reach.
///
/// Cells go by their index in `_cells`, and a tile by the index of its home.
class SlidePlanner {
public:
    SlidePlanner(const BoardLogicalState& current, const BoardLogicalState& solved)
        : _cells(solved.find_all_movable_tiles()) {
        _cells.insert(_cells.begin(), solved.find_all_vacant_tiles().at(0));
        _open.resize(_cells.size());
        std::iota(_open.begin(), _open.end(), 0);
        for (const IVec2& cell : _cells) {
            _neighbors.emplace_back();
            std::copy_if(_open.begin(), _open.end(), std::back_inserter(_neighbors.back()),
                         [&](int other) { return distance(cell, _cells[other]) == 1; });
        }
        assign_tiles(current, solved);
    }

    Cells plan() {
        while (!_open.empty()) {
            const Indexes stage = next_stage();
            bring_home(stage);
            _open = without(_open, stage);
        }
        return _taps;
    }

private:
    using Indexes = std::vector<int>;
    /// The cell of the vacancy, then those of the tiles that a search follows.
    using Places = std::string;

    static constexpr int vacancy = 0;
    /// Two rows of three: the least in which tiles can pass each other.
    static constexpr std::size_t last_block_size = 6;

    static bool contains(const Indexes& list, int index) { return std::count(list.begin(), list.end(), index) > 0; }

    static Indexes without(Indexes list, const Indexes& removed) {
        std::erase_if(list, [&removed](int index) { return contains(removed, index); });
        return list;
    }

    /// Gives each home the nearest tile with its face, such that slides can reach the result.
    void assign_tiles(const BoardLogicalState& current, const BoardLogicalState& solved) {
        const auto face = [this](const BoardLogicalState& board, int cell) {
            return board.board_get_tile(_cells[cell])->serialize();
        };
        Indexes unassigned = _open;
        for (const int home : _open) {
            const auto cost = [&](int cell) {
                return std::pair{face(current, cell) != face(solved, home), distance(_cells[cell], _cells[home])};
            };
            _place_of.push_back(*std::min_element(unassigned.begin(), unassigned.end(),
                                                  [&cost](int left, int right) { return cost(left) < cost(right); }));
            std::erase(unassigned, _place_of.back());
        }
        if (has_right_parity()) {
            return;
        }
        for (const int first : _open) {
            for (int second = 0; second < first; ++second) {
                if (face(solved, first) == face(solved, second)) {
                    std::swap(_place_of[first], _place_of[second]);
                    return;
                }
            }
        }
        throw std::runtime_error("no slides lead to the solution");
    }

    /// Each slide is one exchange and moves the vacancy by one cell.
    [[nodiscard]] bool has_right_parity() const {
        int count = distance(_cells[vacancy], _cells[_place_of[vacancy]]);
        for (auto place = _place_of.begin(); place != _place_of.end(); ++place) {
            count += static_cast<int>(std::count_if(place, _place_of.end(), [&](int later) { return later < *place; }));
        }
        return count % 2 == 0;
    }

    [[nodiscard]] bool is_connected(Indexes unreached) const {
        Indexes frontier{unreached.back()};
        unreached.pop_back();
        while (!frontier.empty()) {
            const int cell = frontier.back();
            frontier.pop_back();
            for (const int neighbor : _neighbors[cell]) {
                if (std::erase(unreached, neighbor) > 0) {
                    frontier.push_back(neighbor);
                }
            }
        }
        return unreached.empty();
    }

    [[nodiscard]] bool can_be_left(const Indexes& rest) const {
        return rest.size() >= last_block_size && contains(rest, vacancy) &&
               std::all_of(rest.begin(), rest.end(), [&](int cell) { return is_connected(without(rest, {cell})); });
    }

    [[nodiscard]] Indexes next_stage() const {
        Indexes farthest_first = _open;
        std::stable_sort(farthest_first.begin(), farthest_first.end(), [this](int left, int right) {
            return distance(_cells[left], _cells[vacancy]) > distance(_cells[right], _cells[vacancy]);
        });
        for (const int cell : farthest_first) {
            if (can_be_left(without(_open, {cell}))) {
                return {cell};
            }
            for (const int neighbor : _neighbors[cell]) {
                if (contains(_open, neighbor) && can_be_left(without(_open, {cell, neighbor}))) {
                    return {cell, neighbor};
                }
            }
        }
        return _open;
    }

    /// A best-first search that follows only the vacancy and the tiles of the stage.
    void bring_home(const Indexes& stage) {
        const Indexes tiles = without(stage, {vacancy});
        Places start(1, static_cast<char>(_place_of[vacancy]));
        for (const int tile : tiles) {
            start.push_back(static_cast<char>(_place_of[tile]));
        }

        std::unordered_map<Places, Places> came_from{{start, {}}};
        std::priority_queue<std::pair<int, Places>> frontier;
        for (frontier.emplace(0, start); !frontier.empty();) {
            const Places places = frontier.top().second;
            frontier.pop();
            if (remoteness(places, tiles) == 0) {
                follow(places, came_from);
                return;
            }
            for (const int cell : _neighbors[places.front()]) {
                Places next = places;
                std::replace(next.begin(), next.end(), static_cast<char>(cell), places.front());
                next.front() = static_cast<char>(cell);
                if (contains(_open, cell) && came_from.emplace(next, places).second) {
                    frontier.emplace(-remoteness(next, tiles), next);
                }
            }
        }
        throw std::runtime_error("the board has a dead end");
    }

    /// 0 when the tiles are home. Until then it also draws the vacancy toward the first that is not.
    [[nodiscard]] int remoteness(const Places& places, const Indexes& tiles) const {
        constexpr int slides_per_tile_step = 4;
        int sum = 0;
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            const IVec2 at = _cells[places[index + 1]];
            const int steps = distance(at, _cells[tiles[index]]);
            sum += slides_per_tile_step * steps + (steps > 0 && sum == 0 ? distance(at, _cells[places.front()]) : 0);
        }
        return sum;
    }

    void follow(const Places& goal, const std::unordered_map<Places, Places>& came_from) {
        Indexes path;
        for (const Places* at = &goal; !came_from.at(*at).empty(); at = &came_from.at(*at)) {
            path.push_back(at->front());
        }
        for (auto cell = path.rbegin(); cell != path.rend(); ++cell) {
            _taps.push_back(_cells[*cell]);
            std::swap(_place_of[vacancy], *std::find(_place_of.begin(), _place_of.end(), *cell));
        }
    }

    Cells _cells;
    std::vector<Indexes> _neighbors;
    /// The cell on which each tile stands.
    Indexes _place_of;
    /// The cells that are not done yet.
    Indexes _open;
    Cells _taps;
};

} // namespace

Cells plan_slides(const BoardLogicalState& current, const BoardLogicalState& solved) {
    return SlidePlanner{current, solved}.plan();
}

Cells plan_swaps(const BoardLogicalState& current, const BoardLogicalState& solved) {
    const Cells cells = solved.find_all_movable_tiles();
    TileStates tiles;
    for (const IVec2& cell : cells) {
        tiles.push_back(current.board_get_tile(cell));
    }

    Cells taps;
    for (auto here = tiles.begin(); here != tiles.end(); ++here) {
        const IVec2 cell = cells[here - tiles.begin()];
        const TileStatePtr wanted = solved.board_get_tile(cell);
        const auto found =
            std::find_if(here, tiles.end(), [&wanted](const auto& tile) { return wanted->is_equal(tile); });
        if (found == tiles.end()) {
            throw std::runtime_error("no swaps lead to the solution");
        }
        if (found != here) {
            taps.insert(taps.end(), {cell, cells[found - tiles.begin()]});
            std::iter_swap(here, found);
        }
    }
    return taps;
}

} // namespace tw
