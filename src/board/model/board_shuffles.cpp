/*
 * Mixes a board by legal moves, either sliding tiles into vacancies or swapping movable tiles. The
 * features choose the kind, and `shuffle` passes the work to the matching method. Candidates are
 * gathered in a fixed order and the generator is reseeded before the first draw, so the same
 * board, seed and step count repeat the same result.
 */
#include "board/model/board_logical_state.h"
#include "core/features/features.h"
#include "core/utilities/tools_order.h"

namespace tw {

ShuffleType BoardLogicalState::shuffle_type_by_features(const Features& features) {
    // Automatic merging of three overrules both features that ask for swapping.
    const bool is_swapping = features.is_support_any({Feature::build_for_swapping, Feature::tiles_with_wedges}) &&
                             !features.is_support(Feature::build_for_auto_merge_3);
    return is_swapping ? ShuffleType::swapping : ShuffleType::sliding;
}

void BoardLogicalState::shuffle(int steps, std::int32_t seed, ShuffleType shuffle_type, Random& random) {
    switch (shuffle_type) {
    case ShuffleType::sliding:
        shuffle_with_slides(steps, seed, random);
        break;
    case ShuffleType::swapping:
        shuffle_with_swaps(steps, seed, random);
        break;
    }
}

void BoardLogicalState::shuffle_with_slides(int steps, std::int32_t seed, Random& random) {
    std::vector<IVec2> vacancies = find_all_vacant_tiles();
    random.reseed(seed);
    // A local copy, reordered again at each step from the order the last step left.
    auto directions = move_directions_without_stay_list;

    for (int step = 0; step < steps && !vacancies.empty(); ++step) {
        const auto drawn = vacancies.begin() + random.range(0, static_cast<int>(vacancies.size()));
        const IVec2 vacancy = *drawn;
        // It comes back at the end of the list unless it is stuck.
        vacancies.erase(drawn);
        ToolsOrder::shuffle(random, directions);
        for (const MoveDirection direction : directions) {
            if (TileState::can_be_moved(board_get_neighboring_tile_state(vacancy, direction))) {
                // The neighbour's cell becomes the vacancy once the tiles are swapped, so that
                // position is listed, not the old one.
                vacancies.push_back(vacancy + cell_offset(direction));
                swap_tiles(vacancy, vacancies.back());
                break;
            }
        }
    }
}

void BoardLogicalState::shuffle_with_swaps(int steps, std::int32_t seed, Random& random) {
    const std::vector<IVec2> movable = find_all_movable_tiles();
    const int count = static_cast<int>(movable.size());
    random.reseed(seed);

    for (int step = 0; step < steps && count > 0; ++step) {
        const int first = random.range(0, count);
        const int second = random.range(0, count);
        // A double draw takes the next entry, wrapping at the end: with 5 entries, 4 and 4 become
        // 4 and 0. The positions stay valid because movable tiles only trade places among them.
        swap_tiles(movable[first], movable[second == first ? (first + 1) % count : second]);
    }
}

} // namespace tw
