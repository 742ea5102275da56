#pragma once

#include "engine/scene/component.h"

namespace tw {

class Dropdown;
class Image;

/// Keeps an image showing the picture of a dropdown's chosen option.
class DropdownControl final : public Component {
public:
    DropdownControl(Dropdown& dropdown, Image& image);

    /// Selects a value without notifying.
    void init(int selected_value);
    void update_image();

private:
    Dropdown& _dropdown;
    Image& _image;
};

} // namespace tw
