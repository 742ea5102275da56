#pragma once

#include "engine/math.h"
#include "flavours/tilt_cube/tilt_direction.h"

#include <optional>
#include <string>
#include <vector>

namespace tw {

class LevelTemplate;

// A level of the cube is written as a map from above. Along a row the cells run towards the bottom right of the
// screen, and the rows follow each other towards its bottom left:
//
//     level 1
//     style: meadow
//     camera: north_east
//     | 2c 2  2  0  .   |
//     | .  .  0t 0s 0hd |
//
// `.` is thin air. A platform is the height of its top and then any of: `c` the cube starts here, `t` the target,
// `s` a star, `d` a diamond, `h` hidden until the third star. The camera looks north_east, south_east, south_west
// or north_west, with north along +z; it turns the map in the world, and not on the screen.

enum class LootKind { none, star, diamond };

struct PlatformLayout {
    /// The middle of its top face.
    Vec3 _top{0.0F};
    LootKind _loot = LootKind::none;
    bool _is_hidden = false;
};

/// One level as it is written, in world units and without a scene.
struct LevelLayout {
    static constexpr int stars_needed_for_hidden_platform = 3;

    /// Throws a ContentError that names the file and the line.
    [[nodiscard]] static LevelLayout read(const LevelTemplate& level);

    /// The index of the platform, at whatever height, in the column that a move from that platform leads to.
    [[nodiscard]] std::optional<std::size_t> neighbour(std::size_t platform, TiltDirection direction) const;

    std::string _style;
    Vec3 _screen_bottom_right_in_world{0.0F, 0.0F, -1.0F};
    std::vector<PlatformLayout> _platforms;
    /// Indexes of platforms.
    std::size_t _start = 0;
    std::size_t _target = 0;
};

} // namespace tw
