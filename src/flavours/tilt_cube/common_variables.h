#pragma once

#include <string_view>

namespace tw {

/// The collision layers and the tag by which the cube tells things apart.
struct CommonVariables {
    static constexpr int _layer_player_cube = 8;
    static constexpr int _layer_platform = 9;
    static constexpr std::string_view _tag_platform = "platform";
};

} // namespace tw
