/*
 * Searches breadth first for the shortest way through a level. A state is the platform under the
 * cube together with the loot caught so far, because the same platform offers other ways on once
 * hidden platforms show. Each move is played by after_move, and each state is queued once.
 */
#include "flavours/tilt_cube/level_route.h"

#include <algorithm>
#include <deque>
#include <set>

namespace tw {

namespace {

struct Progress {
    std::size_t _platform = 0;
    /// The platforms whose loot has been caught.
    std::set<std::size_t> _caught;

    auto operator<=>(const Progress&) const = default;
};

bool are_hidden_shown(const LevelLayout& layout, const Progress& progress) {
    const auto has_star = [&layout](std::size_t index) { return layout._platforms[index]._loot == LootKind::star; };
    return std::ranges::count_if(progress._caught, has_star) >= LevelLayout::stars_needed_for_hidden_platform;
}

Progress after_move(const LevelLayout& layout, Progress progress, TiltDirection direction) {
    const auto carries = [&](const PlatformLayout& platform) {
        return platform._top.y <= layout._platforms[progress._platform]._top.y &&
               (!platform._is_hidden || are_hidden_shown(layout, progress));
    };
    const std::optional<std::size_t> next = layout.neighbour(progress._platform, direction);
    // Judged by the platform and the loot from before the move: from height 0 a step to height 2
    // falls back to the start, while one from 2 to 0 lands. Loot stays caught after a fall.
    progress._platform = next && carries(layout._platforms[*next]) ? *next : layout._start;
    if (layout._platforms[progress._platform]._loot != LootKind::none) {
        progress._caught.insert(progress._platform);
    }
    return progress;
}

} // namespace

std::optional<std::vector<TiltDirection>> find_route(const LevelLayout& layout) {
    const auto loot = std::ranges::count_if(
        layout._platforms, [](const PlatformLayout& platform) { return platform._loot != LootKind::none; });
    const Progress start{._platform = layout._start};
    std::set<Progress> seen{start};
    std::deque<std::pair<Progress, std::vector<TiltDirection>>> open{{start, {}}};
    for (; !open.empty(); open.pop_front()) {
        // These references stay valid while the loop appends, since a deque's emplace_back moves
        // no elements; the pop comes after.
        const auto& [progress, route] = open.front();
        if (progress._platform == layout._target) {
            if (std::ssize(progress._caught) == loot) {
                return route;
            }
            // A route that reaches the target short of loot ends there and is not carried on.
            continue;
        }
        for (const TiltDirection direction : tilt_directions) {
            if (const Progress next = after_move(layout, progress, direction); seen.insert(next).second) {
                open.emplace_back(next, route).second.push_back(direction);
            }
        }
    }
    return std::nullopt;
}

} // namespace tw
