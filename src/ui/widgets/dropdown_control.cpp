/*
 * Copies the picture of a dropdown's chosen option into a separate image, once at construction and
 * again at each caption change.
 */
#include "ui/widgets/dropdown_control.h"

#include "engine/widgets/dropdown.h"

namespace tw {

DropdownControl::DropdownControl(Dropdown& dropdown, Image& image) : _dropdown(dropdown), _image(image) {
    dropdown._on_caption_changed.connect(*this, [this] { update_image(); });
    update_image();
}

// No call to `update_image` here: the image follows only through the caption signal.
void DropdownControl::init(int selected_value) {
    _dropdown.set_value_without_notify(selected_value);
}

void DropdownControl::update_image() {
    _dropdown.chosen_option().show_in(nullptr, &_image);
}

} // namespace tw
