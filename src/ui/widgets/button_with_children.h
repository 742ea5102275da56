#pragma once

#include "engine/widgets/button.h"

#include <vector>

namespace tw {

class Text;

/// A button that dims its icon and its label while it is disabled, and then gives them back the alphas they had.
class ButtonWithChildren final : public Button {
public:
    /// `alpha` is the dimmed alpha.
    void add_child_image(Image& image, float alpha);
    void add_child_text(Text& text, float alpha);

private:
    template <class Graphic>
    struct Child {
        Graphic* _graphic = nullptr;
        float _alpha = 0.0F;
        float _alpha_last = 0.0F;

        void set_dimmed(bool is_dimmed);
    };

    using ImageAndAlpha = Child<Image>;
    using UITextAndAlpha = Child<Text>;

    void on_state_changed(SelectionState state) override;

    std::vector<ImageAndAlpha> _children_images;
    std::vector<UITextAndAlpha> _children_texts;
    bool _is_dimmed = false;
};

} // namespace tw
