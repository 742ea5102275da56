#include "ui/widgets/button_with_children.h"

#include "engine/text/text.h"
#include "engine/widgets/image.h"

namespace tw {

template <class Graphic>
void ButtonWithChildren::Child<Graphic>::set_dimmed(bool is_dimmed) {
    const Color color = _graphic->color();
    if (is_dimmed) {
        _alpha_last = color.a;
    }
    _graphic->set_color(color.with_alpha(is_dimmed ? _alpha : _alpha_last));
}

void ButtonWithChildren::add_child_image(Image& image, float alpha) {
    _children_images.push_back({&image, alpha, image.color().a});
    _children_images.back().set_dimmed(_is_dimmed);
}

void ButtonWithChildren::add_child_text(Text& text, float alpha) {
    _children_texts.push_back({&text, alpha, text.color().a});
    _children_texts.back().set_dimmed(_is_dimmed);
}

void ButtonWithChildren::on_state_changed(SelectionState state) {
    const bool is_dimmed = state == SelectionState::disabled;
    if (std::exchange(_is_dimmed, is_dimmed) != is_dimmed) {
        for (auto& child : _children_images) {
            child.set_dimmed(is_dimmed);
        }
        for (auto& child : _children_texts) {
            child.set_dimmed(is_dimmed);
        }
    }
    Button::on_state_changed(state);
}

} // namespace tw
