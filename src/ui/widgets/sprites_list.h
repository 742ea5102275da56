#pragma once

#include <memory>
#include <vector>

namespace tw {

struct Sprite;

/// Pictures that go by index, such as those of the map's locations.
struct SpritesList {
    std::vector<std::shared_ptr<const Sprite>> _sprites_list;
};

} // namespace tw
