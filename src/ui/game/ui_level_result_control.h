#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace tw {

class Image;
struct Sprite;

/// Draws a level's result as stars; what is beyond the stars fills diamonds.
class UILevelResultControl final : public Component {
public:
    void show_results(int results);

    std::shared_ptr<const Sprite> _star_full;
    std::shared_ptr<const Sprite> _star_empty;
    std::shared_ptr<const Sprite> _diamond_full;
    std::shared_ptr<const Sprite> _diamond_empty;
    std::vector<Image*> _stars_images_list;
    std::vector<Image*> _diamond_images_list;
};

} // namespace tw
