#pragma once

#include "engine/widgets/image.h"

namespace tw {

/// Dresses the image of a button in one material while it can be pressed, and in another while it cannot.
class MaterialSwitcher final : public Component {
public:
    MaterialSwitcher(Image& image, std::shared_ptr<Material> active, std::shared_ptr<Material> not_active)
        : _image(image), _active(std::move(active)), _not_active(std::move(not_active)) {}

    void material_switch(bool is_interactable) { _image.set_material(is_interactable ? _active : _not_active); }

private:
    Image& _image;
    std::shared_ptr<Material> _active;
    std::shared_ptr<Material> _not_active;
};

} // namespace tw
